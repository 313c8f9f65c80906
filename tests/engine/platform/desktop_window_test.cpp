// The desktop window's conventions beside the phone's: switching to the whole screen, coming
// back where it was left, and pausing while another window has the focus.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

// Real windows on SDL's dummy video driver, fed synthetic events.
class DesktopWindow : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    window_.reset();
    Input::Reset();
    PlayerPrefs::DeleteAll();  // no remembered window for the tests after
    EngineTest::TearDown();
  }
  SdlWindowBackend& Open(bool keepStoredSize = true) {
    window_ = std::make_unique<SdlWindowBackend>();
    window_->keepStoredSize = keepStoredSize;
    EXPECT_TRUE(window_->Open(540, 960, "test"));
    return *window_;
  }
  static SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
  }
  std::unique_ptr<SdlWindowBackend> window_;
};

struct PauseSpy : Component {
  std::vector<bool> pauses;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
};

TEST_F(DesktopWindow, ALostFocusPausesAndItsReturnResumesWithoutAnAppReturn) {
  SdlWindowBackend& window = Open();
  auto* spy = GameObject::Create("spy")->AddComponent<PauseSpy>();
  const struct {
    Uint8 event;
    std::vector<bool> pauses;
    bool paused;
  } steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, {true}, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, {true}, false},  // back to the window: no app return
      {SDL_WINDOWEVENT_FOCUS_LOST, {true, true}, true},
      {SDL_WINDOWEVENT_MINIMIZED, {true, true}, true},
      {SDL_WINDOWEVENT_RESTORED, {true, true, false}, false},  // brought back: an app return
      {SDL_WINDOWEVENT_FOCUS_GAINED, {true, true, false}, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.event));
    window.Handle(WindowEvent(s.event));
    EXPECT_EQ(spy->pauses, s.pauses);
    EXPECT_EQ(Application::isPaused(), s.paused);
  }
}

TEST_F(DesktopWindow, F11AndAltEnterSwitchTheWholeScreenAndAPlainEnterReachesTheGame) {
  SdlWindowBackend& window = Open();
  ASSERT_FALSE(window.fullscreen());
  window.Handle(KeyEvent(SDL_KEYDOWN, SDLK_F11));
  window.Handle(KeyEvent(SDL_KEYUP, SDLK_F11));
  EXPECT_TRUE(window.fullscreen());
  window.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
  window.Handle(KeyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT));
  Step();
  EXPECT_FALSE(window.fullscreen());
  EXPECT_FALSE(Input::GetKeyUp(Key::Return)) << "Alt+Enter is the window's, not the game's";

  window.Handle(KeyEvent(SDL_KEYDOWN, SDLK_RETURN));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_FALSE(window.fullscreen());
}

TEST_F(DesktopWindow, TheWindowComesBackAsLargeAsItWasLeftUnlessASizeIsAsked) {
  SdlWindowBackend& first = Open();
  SDL_SetWindowSize(first.window(), 600, 1200);
  first.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_EQ(PlayerPrefs::GetInt(SdlWindowBackend::kWidthKey, 0), 600);
  EXPECT_EQ(PlayerPrefs::GetInt(SdlWindowBackend::kHeightKey, 0), 1200);
  EXPECT_TRUE(PlayerPrefs::HasKey(SdlWindowBackend::kXKey) && PlayerPrefs::HasKey(SdlWindowBackend::kYKey));
  window_.reset();

  const struct {
    bool keepStoredSize;
    int width, height;
  } cases[] = {{true, 600, 1200}, {false, 540, 960}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keepStoredSize);
    int w = 0, h = 0;
    SDL_GetWindowSize(Open(c.keepStoredSize).window(), &w, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    window_.reset();
  }
}

TEST_F(DesktopWindow, AnAbsurdRememberedSizeIsKeptWithinBounds) {
  PlayerPrefs::SetInt(SdlWindowBackend::kWidthKey, -5);
  PlayerPrefs::SetInt(SdlWindowBackend::kHeightKey, 1 << 30);
  int w = 0, h = 0;
  SDL_GetWindowSize(Open().window(), &w, &h);
  EXPECT_EQ(w, 180);
  EXPECT_LE(h, 16384);
}

}  // namespace
}  // namespace forno_test
