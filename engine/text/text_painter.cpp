#include "engine/text/text_painter.h"

#include <cmath>

#include "engine/text/glyph_cache.h"

namespace engine {

Vector2 TextPainter::WiggleOffset(const PlacedGlyph& g, float time) {
  if (!g.wiggle) return {};
  // Neighbours are a little out of step, so the line ripples rather than bouncing as one.
  const float phase = 2.0f * kPi * g.wiggleFrequency * time + 0.9f * static_cast<float>(g.index);
  return {0.25f * g.wiggleAmplitude * std::cos(phase * 0.5f), -g.wiggleAmplitude * std::sin(phase)};
}

void TextPainter::Draw(DrawDevice& device, const TextLayout& layout, const Matrix2D& m, Color tint, float time,
                       const TextEffects& effects) {
  if (tint.a <= 0) return;
  GlyphCache& cache = GlyphCache::Get();
  const int outline = static_cast<int>(std::lround(effects.outlineWidth));
  auto drawPass = [&](int outlinePx, Vector2 shift, const Color* fixed) {
    for (const PlacedGlyph& g : layout.glyphs()) {
      GlyphImage image = cache.Image(g.face, g.pixelSize, g.cp, outlinePx);
      if (!image.texture) continue;
      const Vector2 at = g.pen + WiggleOffset(g, time) + shift + Vector2{image.offsetX, image.offsetY};
      const auto w = static_cast<float>(image.width), h = static_cast<float>(image.height);
      ScreenQuad q;
      q.corners[0] = m.MultiplyPoint(at);
      q.corners[1] = m.MultiplyPoint(at + Vector2{w, 0});
      q.corners[2] = m.MultiplyPoint(at + Vector2{w, h});
      q.corners[3] = m.MultiplyPoint(at + Vector2{0, h});
      Color c = fixed ? *fixed : g.color;
      if (fixed) c.a *= g.color.a;
      device.DrawQuad(image.texture, image.width, image.height, q, c * tint);
    }
  };
  if (effects.shadowOffset.sqrMagnitude() > 0 && effects.shadowColor.a > 0)
    drawPass(outline, effects.shadowOffset, &effects.shadowColor);
  if (outline > 0 && effects.outlineColor.a > 0) drawPass(outline, {}, &effects.outlineColor);
  drawPass(0, {}, nullptr);
}

}  // namespace engine
