// A picture of one frame without any display: SDL's software renderer draws into a surface
// of the asked size, which is saved as a PNG.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

class Screenshot {
 public:
  // Runs DRAW on a software renderer over a WIDTH × HEIGHT surface and writes it to PATH.
  // False, with an error line, when it cannot be drawn or written.
  static bool Capture(int width, int height, const std::string& path, const std::function<void(SDL_Renderer*)>& draw);
};

}  // namespace engine
