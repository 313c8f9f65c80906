// Turns art files under the content folder into textures at the size they are drawn on the
// current screen. SVGs are rasterised per size step, so a slow resize re-rasterises a few
// times rather than every frame; a missing or broken file draws as magenta and is reported
// once.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a texture is made from the art: as drawn, or as a white shape keeping only its alpha
// (what masks are drawn with).
enum class ArtStyle { Normal, Silhouette };

struct ArtTexture {
  SDL_Texture* texture = nullptr;  // owned by the library; valid until the library drops it
  int width = 0, height = 0;
  bool placeholder = false;
};

class ArtLibrary {
 public:
  static ArtLibrary& Get();

  // Textures belong to one renderer; binding another (or none) drops them.
  void Bind(SDL_Renderer* renderer);
  SDL_Renderer* renderer() const { return renderer_; }

  // The art's own size in pixels (the SVG's width and height); the placeholder's when it
  // cannot be read.
  Vector2 NaturalSize(const std::string& art);
  // A texture of ART for drawing about WIDTH × HEIGHT pixels (rounded up to a size step).
  ArtTexture Texture(const std::string& art, int width, int height, ArtStyle style = ArtStyle::Normal);
  // The raster size a drawn size is rounded up to: quarter-octave steps, at least 16.
  static int SizeStep(int pixels);

  // Ends a frame: textures not drawn for a few seconds are released.
  void EndFrame();
  // Forgets every texture, every size and every reported file.
  void Clear();
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Source {
    bool ok = false;
    std::vector<unsigned char> bytes;
    bool svg = false;
    Vector2 size{64, 64};
  };
  struct Entry {
    ArtTexture art;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, ArtStyle>;  // art, long side's step, style

  const Source& SourceOf(const std::string& art);
  SDL_Surface* Rasterise(const Source& src, int width, int height);
  ArtTexture Placeholder();
  void DropTextures();

  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, Source> sources_;
  std::map<Key, Entry> textures_;
  SDL_Texture* placeholder_ = nullptr;
  uint64_t frame_ = 0;
};

}  // namespace engine
