// Glyph metrics and glyph textures per face, pixel size and outline, made once and reused by
// every string drawn at that size.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/text/font_library.h"

namespace engine {

struct GlyphMetrics {
  float advance = 0;
  float ascent = 0, descent = 0, lineSkip = 0;  // of the font, in pixels
};

struct GlyphImage {
  SDL_Texture* texture = nullptr;  // white; tinted when drawn
  int width = 0, height = 0;
  // Where the image's top-left sits from the pen on the baseline.
  float offsetX = 0, offsetY = 0;
};

class GlyphCache {
 public:
  static GlyphCache& Get();

  // Textures belong to one renderer; binding another (or none) drops them.
  void Bind(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }

  GlyphMetrics Metrics(FontFace face, int pixelSize, char32_t cp);
  float Kerning(FontFace face, int pixelSize, char32_t previous, char32_t cp);
  // The glyph's image, with OUTLINE pixels of outline (0 for the fill).
  GlyphImage Image(FontFace face, int pixelSize, char32_t cp, int outline = 0);

  void Clear();
  size_t imageCount() const { return images_.size(); }

 private:
  using Key = std::tuple<FontFace, int, int, char32_t>;
  SDL_Renderer* renderer_ = nullptr;
  std::map<Key, GlyphMetrics> metrics_;
  std::map<Key, GlyphImage> images_;
};

}  // namespace engine
