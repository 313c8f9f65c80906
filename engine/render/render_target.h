// An offscreen texture to draw into, grown on demand and kept between frames.
#pragma once

#include <SDL.h>

namespace engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget() { Release(); }
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target exactly WIDTH × HEIGHT on RENDERER; false when the renderer cannot.
  bool Ensure(SDL_Renderer* renderer, int width, int height);
  void Release();

  SDL_Texture* texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
