// The game in a desktop or phone window through SDL: a portrait, resizable, high-density
// window with a renderer (on the GPU where there is one), the drawn area letterboxed to
// aspect ratios between 9:16 and 9:21, SDL's application events turned into pause, focus,
// quit and low-memory notices, and frames paced by vsync or the target frame rate.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/platform/backend.h"

namespace engine {

class SdlWindowBackend : public Backend {
 public:
  SdlWindowBackend() = default;
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  // Opens a WIDTH × HEIGHT window (in the desktop's points). False, with an error line, when
  // there is no display to open it on.
  bool Open(int width, int height, const std::string& title);
  // The desktop window comes back where and as large as it was left; the size asked for on
  // the command line wins over the remembered one (then keepStoredSize is false).
  static constexpr const char* kWidthKey = "DesktopWindowWidth";
  static constexpr const char* kHeightKey = "DesktopWindowHeight";
  static constexpr const char* kXKey = "DesktopWindowX";
  static constexpr const char* kYKey = "DesktopWindowY";
  bool keepStoredSize = true;
  // F11 and Alt+Enter switch between the window and the whole screen.
  void ToggleFullscreen();
  bool fullscreen() const;

  void PollEvents() override;
  double NextFrameDelta() override;
  void EndFrame() override;
  bool headless() const override { return false; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool vsync() const { return vsync_; }

  // One event as the loop would see it.
  void Handle(const SDL_Event& event);

  // The part of a WIDTH × HEIGHT drawable that shows the game: all of it between 9:16 and
  // 9:21, else the largest centred rect of the nearest of those.
  static Rect Letterbox(int width, int height);
  // The renderer a window is drawn with: the GPU's with vsync (SDL_RENDER_DRIVER may name
  // another), else SDL's software renderer presenting straight to the window; null (and
  // logged) when neither works.
  static SDL_Renderer* CreateRenderer(SDL_Window* window);

  // Longest frame the game is told about, so a stall (a breakpoint, a dragged window) does
  // not make things jump.
  static constexpr double kMaxDelta = 0.1;

 private:
  // Screen size and viewport from the window's drawable area.
  void RefreshSize();
  // Writes the window's size and place to the preference store (not while it fills the screen).
  void RememberPlace() const;
  // Window points (mouse) and window fractions (touch) to drawable pixels.
  Vector2 FromWindow(int x, int y) const;
  int PointerFor(SDL_FingerID finger, bool pressing);

  std::map<SDL_FingerID, int> fingers_;  // pressed fingers and the pointer ids they got

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool videoStarted_ = false;
  Uint64 lastFrame_ = 0;
  Uint64 frameStart_ = 0;
#ifdef __EMSCRIPTEN__
  ScopedConnection pageScene_;  // tells the page which scene shows: its body's data-scene
#endif
};

}  // namespace engine
