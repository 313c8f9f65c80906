#include "tests/support/harness.h"

#include "app/boot.h"
#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"

namespace forno_test {

using namespace engine;

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(options) {
  Log::SetEcho(false);
  log_ = std::make_unique<LogCapture>();
  dataDir_ = std::make_unique<TempDir>();
  BootGame(dataDir_->str(), options_.seed, /*headless=*/true);
}

Harness::~Harness() { ShutdownGame(); }

std::string Harness::PrefsPath() const { return (dataDir_->path() / "prefs.json").string(); }

void Harness::LoadScene(const std::string& name) {
  SceneManager::LoadScene(name);
  Step();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Get().Frame(kStep);
}

void Harness::StepSeconds(double seconds) {
  int frames = static_cast<int>(seconds / kStep + 0.5);
  Step(frames);
}

bool Harness::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
  for (double t = 0; t < maxSeconds; t += kStep) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

void Harness::Quit() {
  Application::NotifyQuit();
  PlayerPrefs::Save();
}

}  // namespace forno_test
