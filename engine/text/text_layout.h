// Places styled text into lines: wrapping at spaces to a width, aligned left, centre or
// right and top, middle or bottom in a box, in pixels at the scale it is drawn at. The
// result says where each character's pen sits on its baseline.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text_markup.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
  float scale = 1;  // pixels per text unit
  // The box in text units, top-left origin; a width of 0 never wraps and aligns about x = 0,
  // a height of 0 aligns about y = 0.
  float width = 0, height = 0;
  bool wrap = true;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1;  // times the font's own line height
  bool operator==(const TextLayoutSettings&) const = default;
};

struct PlacedGlyph {
  char32_t cp = 0;
  FontFace face = FontFace::Regular;
  int pixelSize = 0;
  Vector2 pen;  // on the baseline, in pixels from the box's top-left, y down
  Color color;
  bool wiggle = false;
  float wiggleAmplitude = 0, wiggleFrequency = 0;  // in pixels and cycles per second
  int index = 0;                                   // the character's place in the text, which sets its wiggle phase
  int link = -1;                                   // its link in TextLayout::links(), or -1
  float advance = 0;                               // in pixels
};

class TextLayout {
 public:
  void Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  int lineCount() const { return lines_; }
  // The links the glyphs name, each once.
  const std::vector<std::string>& links() const { return links_; }
  // The link under POINT (pixels from the box's top-left, y down), or nullptr.
  const std::string* LinkAt(Vector2 point) const;
  // The laid-out text's extent in pixels, from the box's top-left.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }

 private:
  std::vector<PlacedGlyph> glyphs_;
  std::vector<std::string> links_;
  int lines_ = 0;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace engine
