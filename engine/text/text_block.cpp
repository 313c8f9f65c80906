#include "engine/text/text_block.h"

#include <cmath>

#include "engine/text/text_painter.h"

namespace engine {

const std::vector<TextRun>& TextBlock::runs() {
  if (!parsed_ || text != parsedText_ || !(style == parsedStyle_)) {
    runs_ = RichTextMarkup::Parse(text, style);
    parsedText_ = text;
    parsedStyle_ = style;
    parsed_ = true;
    laidOut_ = false;
  }
  return runs_;
}

const TextLayout& TextBlock::Layout(float boxW, float boxH, float pixelsPerUnit) {
  const std::vector<TextRun>& r = runs();
  TextLayoutSettings s;
  // Eighth-octave steps: at most 4.5% away from the exact scale.
  s.scale = pixelsPerUnit > 0 ? std::exp2(std::round(8.0f * std::log2(pixelsPerUnit)) / 8.0f) : 1.0f;
  s.width = boxW;
  s.height = boxH;
  s.wrap = wrap;
  s.horizontal = horizontal;
  s.vertical = vertical;
  s.lineSpacing = lineSpacing;
  if (!laidOut_ || !(s == requested_) || minSize != fitMinSize_) {
    requested_ = s;
    fitMinSize_ = minSize;
    Fit(r, s);
    laidOut_ = true;
  }
  return layout_;
}

// Shrinking the text by F is laying it out in a box 1/F as large at F times the scale: the box
// keeps its size in pixels while the glyphs get smaller.
void TextBlock::Fit(const std::vector<TextRun>& r, const TextLayoutSettings& s) {
  const float lowest = minSize > 0 && style.size > 0 ? std::min(1.0f, minSize / style.size) : 1.0f;
  const bool bounded = s.width > 0 || s.height > 0;
  fit_ = 1;
  for (;;) {
    settings_ = s;
    settings_.scale = s.scale * fit_;
    settings_.width = s.width / fit_;
    settings_.height = s.height / fit_;
    layout_.Build(r, settings_);
    const bool fits = (s.width <= 0 || layout_.width() <= s.width * s.scale + 0.5f) &&
                      (s.height <= 0 || layout_.height() <= s.height * s.scale + 0.5f);
    if (fits || !bounded || fit_ <= lowest) return;
    fit_ = std::max(lowest, fit_ * 0.93f);
  }
}

void TextBlock::Draw(DrawDevice& device, const Matrix2D& toScreen, Vector2 boxTopLeft, float boxW, float boxH,
                     Color tint, float time) {
  const float ppu = std::sqrt(std::fabs(toScreen.Determinant()));
  const TextLayout& layout = Layout(boxW, boxH, ppu);
  // A best-fitted layout is smaller in pixels, not in its box: it maps back at the box's scale.
  const float inv = 1.0f / layoutScale();
  // Layout pixels run right and down from the box's top-left.
  const Matrix2D layoutToSpace{inv, 0, 0, -inv, boxTopLeft.x, boxTopLeft.y};
  TextEffects fx;
  fx.outlineWidth = outlineWidth * settings_.scale;
  fx.outlineColor = outlineColor;
  fx.shadowOffset = Vector2{shadowOffset.x, -shadowOffset.y} * settings_.scale;
  fx.shadowColor = shadowColor;
  TextPainter::Draw(device, layout, toScreen * layoutToSpace, tint, time, fx);
}

std::string TextBlock::LinkAt(Vector2 point, Vector2 boxTopLeft, float boxW, float boxH) {
  const TextLayout& layout = Layout(boxW, boxH, laidOut_ ? requested_.scale : 1.0f);
  const float scale = layoutScale();
  const std::string* link = layout.LinkAt({(point.x - boxTopLeft.x) * scale, (boxTopLeft.y - point.y) * scale});
  return link ? *link : std::string();
}

}  // namespace engine
