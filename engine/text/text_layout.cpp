#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

struct Item {
  PlacedGlyph glyph;
  float advance = 0;
  GlyphMetrics metrics;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
  glyphs_.clear();
  links_.clear();
  GlyphCache& cache = GlyphCache::Get();
  const float boxW = s.width * s.scale, boxH = s.height * s.scale;
  const bool wrap = s.wrap && boxW > 0;

  std::vector<std::vector<Item>> lines(1);
  // The font a line started in, which gives an empty line its height.
  std::vector<GlyphMetrics> started(1);
  if (!runs.empty()) {
    const TextStyle& first = runs.front().style;
    started[0] = cache.Metrics(first.bold ? FontFace::Bold : FontFace::Regular,
                               std::max(1, static_cast<int>(std::lround(first.size * s.scale))), U' ');
  }
  float x = 0;
  int index = 0;
  for (const TextRun& run : runs) {
    const FontFace face = run.style.bold ? FontFace::Bold : FontFace::Regular;
    const int px = std::max(1, static_cast<int>(std::lround(run.style.size * s.scale)));
    const float amplitude = run.style.wiggleAmplitude > 0 ? run.style.wiggleAmplitude : run.style.size * 0.1f;
    int link = -1;
    if (!run.style.link.empty()) {
      auto known = std::find(links_.begin(), links_.end(), run.style.link);
      link = static_cast<int>(known - links_.begin());
      if (known == links_.end()) links_.push_back(run.style.link);
    }
    for (char32_t cp : DecodeUtf8(run.text)) {
      if (cp == U'\n') {
        lines.emplace_back();
        started.push_back(cache.Metrics(face, px, U' '));
        x = 0;
        ++index;
        continue;
      }
      Item item;
      item.glyph = {
          cp,      face, px, {}, run.style.color, run.style.wiggle, amplitude * s.scale, run.style.wiggleFrequency,
          index++, link};
      item.metrics = cache.Metrics(face, px, cp);
      item.advance = item.metrics.advance;
      item.glyph.advance = item.advance;
      std::vector<Item>& line = lines.back();
      if (!line.empty() && line.back().glyph.face == face && line.back().glyph.pixelSize == px)
        item.advance += cache.Kerning(face, px, line.back().glyph.cp, cp);
      line.push_back(item);
      x += item.advance;
      if (!wrap || x <= boxW || line.size() < 2 || IsSpace(cp)) continue;
      // Over the width: carry the last word to a new line, or the last character when the
      // word alone is wider than the box.
      size_t cut = line.size() - 1;
      for (size_t k = line.size() - 1; k > 0; --k)
        if (IsSpace(line[k - 1].glyph.cp)) {
          cut = k;
          break;
        }
      std::vector<Item> carried(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
      line.erase(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
      x = 0;
      for (const Item& c : carried) x += c.advance;
      started.push_back(carried.front().metrics);
      lines.push_back(std::move(carried));
    }
  }

  // Lines stack by the tallest font on each; an empty line is as tall as the font it is in.
  struct LineBox {
    float width = 0, ascent = 0, height = 0;
  };
  std::vector<LineBox> boxes(lines.size());
  float total = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    LineBox& b = boxes[i];
    b.ascent = started[i].ascent;
    b.height = started[i].lineSkip;
    float width = 0;
    for (const Item& item : lines[i]) {
      b.ascent = std::max(b.ascent, item.metrics.ascent);
      b.height = std::max(b.height, item.metrics.lineSkip);
      width += item.advance;
      if (!IsSpace(item.glyph.cp)) b.width = width;  // trailing spaces do not count
    }
    total += i + 1 < lines.size() ? b.height * s.lineSpacing : b.height;
  }

  const float alignY = s.vertical == VerticalAlign::Top ? 0.0f : s.vertical == VerticalAlign::Middle ? 0.5f : 1.0f;
  const float alignX = s.horizontal == HorizontalAlign::Left     ? 0.0f
                       : s.horizontal == HorizontalAlign::Center ? 0.5f
                                                                 : 1.0f;
  float y = (boxH - total) * alignY;
  top_ = y;
  height_ = total;
  left_ = boxW;
  width_ = 0;
  float right = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineBox& b = boxes[i];
    float pen = (boxW - b.width) * alignX;
    left_ = std::min(left_, pen);
    right = std::max(right, pen + b.width);
    for (Item& item : lines[i]) {
      item.glyph.pen = {pen, y + b.ascent};
      pen += item.advance;
      if (!IsSpace(item.glyph.cp)) glyphs_.push_back(item.glyph);
    }
    y += b.height * s.lineSpacing;
  }
  if (left_ > right) left_ = right = 0;
  width_ = right - left_;
  lines_ = static_cast<int>(lines.size());
}

const std::string* TextLayout::LinkAt(Vector2 point) const {
  for (const PlacedGlyph& g : glyphs_) {
    if (g.link < 0) continue;
    // The glyph's cell: its advance wide, from about the ascent to the descent of its size.
    const float size = static_cast<float>(g.pixelSize);
    if (point.x >= g.pen.x && point.x < g.pen.x + std::max(g.advance, size * 0.3f) &&
        point.y >= g.pen.y - size * 0.9f && point.y <= g.pen.y + size * 0.3f)
      return &links_[static_cast<size_t>(g.link)];
  }
  return nullptr;
}

}  // namespace engine
