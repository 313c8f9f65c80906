#include "engine/platform/sdl_window_backend.h"

#include <algorithm>
#include <cmath>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"

namespace engine {

namespace {
[[maybe_unused]] constexpr int kMinWidth = 180, kMinHeight = 320, kMaxSide = 16384;
#ifdef __EMSCRIPTEN__
EM_JS(void, TellPageScene, (const char* name), { document.body.dataset.scene = UTF8ToString(name); });
// The browser's back action is the back key: once the player has touched the page (a browser
// skips history entries a page adds before that), the page keeps one entry of its own in
// front, and each time the back action takes it away, counts a press and puts it back.
EM_JS(void, CatchPageBack, (), {
  Module.fornoBackPresses = 0;
  var trap = function() { history.pushState({forno : true}, ""); };
  var first = function() {
    window.removeEventListener('pointerdown', first);
    window.removeEventListener('keydown', first);
    trap();
  };
  window.addEventListener('pointerdown', first);
  window.addEventListener('keydown', first);
  window.addEventListener(
      'popstate', function() {
        Module.fornoBackPresses++;
        trap();
      });
});
EM_JS(int, TakePageBackPresses, (), {
  var presses = Module.fornoBackPresses || 0;
  Module.fornoBackPresses = 0;
  return presses;
});
#endif
}  // namespace

SdlWindowBackend::~SdlWindowBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowBackend::Open(int width, int height, const std::string& title) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a touch arrives once, as a touch
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window can be opened: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
#ifdef __EMSCRIPTEN__
  // In a browser the window is the page's canvas, at the size the page lays it out, drawn
  // through its 2D context (no WebGL needed).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS && cssWidth >= 1 &&
      cssHeight >= 1) {
    width = static_cast<int>(std::lround(cssWidth));
    height = static_cast<int>(std::lround(cssHeight));
  }
  CatchPageBack();
  pageScene_ = SceneManager::sceneLoaded().Subscribe([](const std::string& name) { TellPageScene(name.c_str()); });
  // A hidden page draws no frames, so it hears at once that it went to the background, and
  // the game saves there as a phone app does before it may be ended.
  emscripten_set_visibilitychange_callback(nullptr, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
                                             Application::NotifyPause(e->hidden != 0);
                                             return false;
                                           });
#endif
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
#ifndef __EMSCRIPTEN__
  if (keepStoredSize) {
    width = std::clamp(PlayerPrefs::GetInt(kWidthKey, width), kMinWidth, kMaxSide);
    height = std::clamp(PlayerPrefs::GetInt(kHeightKey, height), kMinHeight, kMaxSide);
  }
  if (PlayerPrefs::HasKey(kXKey) && PlayerPrefs::HasKey(kYKey)) {
    // Only a place still on one of the displays: a screen since unplugged would hide the window.
    const SDL_Point at{PlayerPrefs::GetInt(kXKey, 0), PlayerPrefs::GetInt(kYKey, 0)};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&at, &bounds)) {
        x = at.x;
        y = at.y;
      }
    }
  }
#endif
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("No window can be opened: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = CreateRenderer(window_);
  if (!renderer_) return false;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
    Application::screenRefreshRate = mode.refresh_rate;
  Log::Info(std::string("Window ") + std::to_string(width) + "x" + std::to_string(height) + " drawn by " + info.name +
            (vsync_ ? " with vsync" : ""));
  RefreshSize();
  return true;
}

SDL_Renderer* SdlWindowBackend::CreateRenderer(SDL_Window* window) {
  // A software renderer's frames go to the window as they are, not through a GL texture
  // (which would load the GL driver after all).
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Renderer* renderer = nullptr;
#ifndef __EMSCRIPTEN__
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) Log::Warning(std::string("No GPU renderer (") + SDL_GetError() + "); drawing in software");
#endif
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
  return renderer;
}

Rect SdlWindowBackend::Letterbox(int width, int height) {
  // Whole pixels, so the bars and the game's edge fall on pixel boundaries.
  return Screen::Fit({0, 0, static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
}

void SdlWindowBackend::RefreshSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w == Screen::width() && h == Screen::height() && Screen::area() == Letterbox(w, h)) return;
  Screen::SetSize(w, h);
  Screen::SetViewport(Letterbox(w, h));
  int points = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::SetDpi(ddpi * static_cast<float>(w) / static_cast<float>(std::max(points, 1)));
}

Vector2 SdlWindowBackend::FromWindow(int x, int y) const {
  int pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &pw, &ph);
  return {static_cast<float>(x) * static_cast<float>(Screen::width()) / static_cast<float>(std::max(pw, 1)),
          static_cast<float>(y) * static_cast<float>(Screen::height()) / static_cast<float>(std::max(ph, 1))};
}

int SdlWindowBackend::PointerFor(SDL_FingerID finger, bool pressing) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!pressing) return -1;
  // The lowest id no pressed finger holds, so a lone touch is always pointer 0.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

namespace {
std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F9: return Key::F9;
    default: return std::nullopt;
  }
}
}  // namespace

void SdlWindowBackend::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
#ifdef __EMSCRIPTEN__
  for (int presses = TakePageBackPresses(); presses > 0; --presses) {
    Input::QueueKey(Key::Back, true);
    Input::QueueKey(Key::Back, false);
  }
#endif
}

void SdlWindowBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Application::Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: Application::NotifyPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Application::NotifyPause(false); break;
    case SDL_APP_LOWMEMORY: Application::NotifyLowMemory(); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::QueuePointerDown(0, FromWindow(e.button.x, e.button.y));
      else
        Input::QueuePointerUp(0, FromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Input::QueuePointerMove(0, FromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = PointerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      const Vector2 at{e.tfinger.x * static_cast<float>(Screen::width()),
                       e.tfinger.y * static_cast<float>(Screen::height())};
      if (e.type == SDL_FINGERDOWN) {
        Input::QueuePointerDown(id, at);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove(id, at);
      } else {
        Input::QueuePointerUp(id, at);
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        if (e.type == SDL_KEYDOWN) ToggleFullscreen();
        break;
      }
      if (auto key = KeyFor(e.key.keysym.sym)) Input::QueueKey(*key, e.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
        // A desktop window that is minimised is in the background, as a phone app would be.
        case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          RefreshSize();
          RememberPlace();
          break;
        case SDL_WINDOWEVENT_MOVED: RememberPlace(); break;
        default: break;
      }
      break;
    default: break;
  }
}

bool SdlWindowBackend::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowBackend::ToggleFullscreen() {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning(std::string("Cannot switch the whole screen: ") + SDL_GetError());
  RefreshSize();
}

void SdlWindowBackend::RememberPlace() const {
#ifndef __EMSCRIPTEN__
  if (!window_ || fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowPosition(window_, &x, &y);
  PlayerPrefs::SetInt(kWidthKey, w);
  PlayerPrefs::SetInt(kHeightKey, h);
  PlayerPrefs::SetInt(kXKey, x);
  PlayerPrefs::SetInt(kYKey, y);
#endif
}

double SdlWindowBackend::NextFrameDelta() {
  const Uint64 now = SDL_GetPerformanceCounter();
  frameStart_ = now;
  if (lastFrame_ == 0) {
    lastFrame_ = now;
    return 1.0 / std::max(1, Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60);
  }
  double delta = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  return std::clamp(delta, 0.0, kMaxDelta);
}

void SdlWindowBackend::EndFrame() {
  SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
  return;  // the browser's animation frames pace the loop
#endif
  // Vsync paces the loop unless the game asks for fewer frames than the display shows.
  const int target = Application::targetFrameRate();
  if (target <= 0 || (vsync_ && target >= Application::screenRefreshRate)) return;
  const double frame = 1.0 / target;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
}

}  // namespace engine
