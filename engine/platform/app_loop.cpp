#include "engine/platform/app_loop.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/input_replay.h"
#include "engine/prefs/player_prefs.h"

namespace engine {

int RunAppLoop(Backend& backend, std::optional<double> runSeconds, InputReplay* replay) {
  Engine& engine = Engine::Get();
  int frames = 0;
  // Half a step of slack so a fixed-step run of S seconds plays exactly S / step frames.
  const double epsilon = 1e-6;
  while (!Application::quitRequested()) {
    if (runSeconds && Time::unscaledTimeAsDouble() >= *runSeconds - epsilon) break;
    backend.PollEvents();
    if (Application::quitRequested()) break;
    double dt = backend.NextFrameDelta();
    if (replay) replay->QueueUpTo(Time::unscaledTimeAsDouble() + dt);
    engine.Frame(dt);
    backend.EndFrame();
    ++frames;
  }
  Application::NotifyQuit();
  PlayerPrefs::Save();
  return frames;
}

}  // namespace engine
