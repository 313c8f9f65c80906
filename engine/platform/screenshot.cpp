#include "engine/platform/screenshot.h"

#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

bool Screenshot::Capture(int width, int height, const std::string& path,
                         const std::function<void(SDL_Renderer*)>& draw) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Log::Error("Screenshot " + path + " cannot be drawn: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  draw(renderer);
  SDL_RenderFlush(renderer);
  // The picture is opaque whatever the frame left in its alpha.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  bool saved = opaque && IMG_SavePNG(opaque, path.c_str()) == 0;
  if (saved)
    Log::Info("Screenshot saved to " + path);
  else
    Log::Error("Screenshot " + path + " cannot be written: " + IMG_GetError());
  if (opaque) SDL_FreeSurface(opaque);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
