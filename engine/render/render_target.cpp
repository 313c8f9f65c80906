#include "engine/render/render_target.h"

namespace engine {

bool RenderTarget::Ensure(SDL_Renderer* renderer, int width, int height) {
  if (texture_ && renderer == renderer_ && width == width_ && height == height_) return true;
  Release();
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture_) return false;
  renderer_ = renderer;
  width_ = width;
  height_ = height;
  return true;
}

void RenderTarget::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
  width_ = height_ = 0;
}

}  // namespace engine
