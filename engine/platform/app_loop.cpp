#include "engine/platform/app_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/input_replay.h"
#include "engine/prefs/player_prefs.h"

namespace engine {

namespace {

struct Loop {
  Backend* backend = nullptr;
  std::optional<double> runSeconds;
  InputReplay* replay = nullptr;
  int frames = 0;

  // One frame; false, with nothing run, once the loop is over.
  bool Step() {
    // Half a step of slack so a fixed-step run of S seconds plays exactly S / step frames.
    const double epsilon = 1e-6;
    if (Application::quitRequested()) return false;
    if (runSeconds && Time::unscaledTimeAsDouble() >= *runSeconds - epsilon) return false;
    backend->PollEvents();
    if (Application::quitRequested()) return false;
    // Game time stands still while the app is paused (in the background or out of focus).
    double dt = backend->NextFrameDelta();
    if (Application::isPaused()) dt = 0;
    if (replay) replay->QueueUpTo(Time::unscaledTimeAsDouble() + dt);
    Engine::Get().Frame(dt);
    backend->EndFrame();
    ++frames;
    return true;
  }

  static void Finish() {
    Application::NotifyQuit();
    PlayerPrefs::Save();
  }
};

}  // namespace

int RunAppLoop(Backend& backend, std::optional<double> runSeconds, InputReplay* replay) {
#ifdef __EMSCRIPTEN__
  // In a browser the page's animation frames drive the loop; this call does not return.
  static Loop loop;
  loop = {&backend, runSeconds, replay, 0};
  emscripten_set_main_loop_arg(
      [](void* state) {
        if (static_cast<Loop*>(state)->Step()) return;
        emscripten_cancel_main_loop();
        Loop::Finish();
      },
      &loop, 0, 1);
  return loop.frames;
#else
  Loop loop{&backend, runSeconds, replay, 0};
  while (loop.Step()) {}
  Loop::Finish();
  return loop.frames;
#endif
}

}  // namespace engine
