#include "engine/text/glyph_cache.h"

#include <algorithm>

namespace engine {

GlyphCache& GlyphCache::Get() {
  static GlyphCache cache;
  return cache;
}

void GlyphCache::Bind(SDL_Renderer* renderer) {
  if (renderer == renderer_) return;
  for (auto& [key, image] : images_) SDL_DestroyTexture(image.texture);
  images_.clear();
  renderer_ = renderer;
}

void GlyphCache::Clear() {
  Bind(nullptr);
  metrics_.clear();
}

GlyphMetrics GlyphCache::Metrics(FontFace face, int pixelSize, char32_t cp) {
  Key key{face, pixelSize, 0, cp};
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  GlyphMetrics m;
  if (TTF_Font* font = FontLibrary::Get().Font(face, pixelSize)) {
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
      m.advance = static_cast<float>(advance);
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    m.descent = static_cast<float>(-TTF_FontDescent(font));
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  }
  metrics_[key] = m;
  return m;
}

float GlyphCache::Kerning(FontFace face, int pixelSize, char32_t previous, char32_t cp) {
  TTF_Font* font = FontLibrary::Get().Font(face, pixelSize);
  return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp)) : 0.0f;
}

GlyphImage GlyphCache::Image(FontFace face, int pixelSize, char32_t cp, int outline) {
  Key key{face, pixelSize, outline, cp};
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  GlyphImage image;
  TTF_Font* font = FontLibrary::Get().Font(face, pixelSize, outline);
  if (renderer_ && font) {
    int minx = 0, maxx, miny, maxy, advance;
    TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
    if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
      image.texture = SDL_CreateTextureFromSurface(renderer_, s);
      image.width = s->w;
      image.height = s->h;
      SDL_FreeSurface(s);
      SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
      // The surface is a line of text one glyph long: its top is the plain font's ascent above
      // the baseline (an outline grows it by the outline on every side), and it starts left of
      // the pen when the glyph reaches back.
      const float ascent = Metrics(face, pixelSize, cp).ascent;
      image.offsetX = static_cast<float>(std::min(0, minx) - outline);
      image.offsetY = -ascent - static_cast<float>(outline);
    }
  }
  images_[key] = image;
  return image;
}

}  // namespace engine
