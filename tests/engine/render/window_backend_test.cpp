#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_window_backend.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

TEST(Letterbox, KeepsAspectsBetweenNineBySixteenAndNineByTwentyOne) {
  const struct {
    int w, h;
    Rect view;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},       // 9:16
      {1080, 2520, {0, 0, 1080, 2520}},   // 9:21
      {1080, 2340, {0, 0, 1080, 2340}},   // 9:19.5, in between
      {1080, 2700, {0, 90, 1080, 2520}},  // taller: bars above and below
      {1000, 1000, {218, 0, 563, 1000}},  // wider: bars at the sides
      {1920, 1080, {656, 0, 608, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(SdlWindowBackend::Letterbox(c.w, c.h), c.view);
  }
}

// A real window on SDL's dummy video driver, fed synthetic events.
class WindowBackend : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    ASSERT_TRUE(backend_.Open(540, 960, "test"));
  }
  void TearDown() override {
    Input::Reset();
    Screen::ResetForTests();
    EngineTest::TearDown();
  }
  void Send(SDL_Event e) { backend_.Handle(e); }
  static SDL_Event Key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
  }
  static SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }
  SdlWindowBackend backend_;
};

struct PauseSpy : Component {
  std::vector<bool> pauses, focuses;
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
  void OnApplicationFocus(bool f) override { focuses.push_back(f); }
};

TEST_F(WindowBackend, SizesTheScreenFromTheDrawableArea) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_EQ(Screen::viewport(), (Rect{0, 0, 540, 960}));
}

TEST_F(WindowBackend, EscapeAndTheAndroidBackKeyAreBack) {
  for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Send(Key(SDL_KEYDOWN, code));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    Send(Key(SDL_KEYUP, code));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  }
}

TEST_F(WindowBackend, ApplicationEventsBecomePauseFocusQuitAndLowMemory) {
  auto* spy = GameObject::Create("spy")->AddComponent<PauseSpy>();
  int lowMemory = 0;
  ScopedConnection listening = Application::lowMemory.Subscribe([&] { ++lowMemory; });
  Send(Of(SDL_APP_WILLENTERBACKGROUND));
  Send(Of(SDL_APP_DIDENTERFOREGROUND));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Send(focus);
  Send(Of(SDL_APP_LOWMEMORY));
  // A lost focus pauses too; getting it back resumes without an app's return.
  EXPECT_EQ(spy->pauses, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(spy->focuses, (std::vector<bool>{false, true}));
  EXPECT_EQ(lowMemory, 1);
  EXPECT_FALSE(Application::quitRequested());
  Send(Of(SDL_QUIT));
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowBackend, MouseAndTouchArePointers) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 200;
  Send(down);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  Send(up);
  Step();

  Application::SetMultiTouchEnabled(true);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  finger.tfinger.fingerId = 78;
  finger.tfinger.y = 0.75f;
  Send(finger);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{270, 240}));
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{270, 720}));
}

TEST_F(WindowBackend, FrameDeltasAreRealTimeClampedToATenthOfASecond) {
  backend_.NextFrameDelta();
  SDL_Delay(150);
  EXPECT_DOUBLE_EQ(backend_.NextFrameDelta(), SdlWindowBackend::kMaxDelta);
}

}  // namespace
}  // namespace forno_test
