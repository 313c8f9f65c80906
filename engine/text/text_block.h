// Text as interface and world text both hold it: the markup, its base style, the layout
// and the readability effects. Parsed again only when the text or style changes and laid
// out again only when the box or the drawn scale does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_device.h"
#include "engine/text/rich_text_markup.h"
#include "engine/text/text_layout.h"

namespace engine {

class TextBlock {
 public:
  std::string text;
  TextStyle style;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;
  // In the text's units; zero for none.
  float outlineWidth = 0;
  Color outlineColor = Color::FromRGB(0x3B2418);
  Vector2 shadowOffset{};  // x right, y up
  Color shadowColor{0, 0, 0, 0.35f};
  // Best fit: when above zero, a text too big for a bounded box is drawn smaller, down to this
  // size (in the text's units), so a long translation still fits; below it the text overflows.
  float minSize = 0;

  // The runs the markup reads as.
  const std::vector<TextRun>& runs();
  // The text laid out in a box of BOX_W × BOX_H units (0 for unbounded), for drawing at
  // about PIXELS_PER_UNIT. The layout's own scale is that rounded to a step, so a text that
  // grows and shrinks is not laid out and rasterised anew every frame.
  const TextLayout& Layout(float boxW, float boxH, float pixelsPerUnit);
  float layoutScale() const { return requested_.scale; }
  // The share of its size the text is drawn at after best fit (1 when it fits as styled).
  float fitScale() const { return fit_; }

  // The link under POINT, in the same y-up space as Draw's box (its top-left at BOX_TOP_LEFT),
  // or empty. A text not drawn yet is laid out at one pixel per unit for it.
  std::string LinkAt(Vector2 point, Vector2 boxTopLeft, float boxW, float boxH);

  // Draws the text whose box has its top-left at BOX_TOP_LEFT in a y-up space that
  // TO_SCREEN maps to the target; TINT multiplies every colour.
  void Draw(DrawDevice& device, const Matrix2D& toScreen, Vector2 boxTopLeft, float boxW, float boxH, Color tint,
            float time);

 private:
  void Fit(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
  std::string parsedText_;
  TextStyle parsedStyle_;
  bool parsed_ = false;
  std::vector<TextRun> runs_;
  TextLayoutSettings requested_;  // the box and scale asked for, before best fit
  TextLayoutSettings settings_;   // the ones laid out with
  float fit_ = 1;
  float fitMinSize_ = 0;
  bool laidOut_ = false;
  TextLayout layout_;
};

}  // namespace engine
