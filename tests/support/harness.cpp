#include "tests/support/harness.h"

#include "app/boot.h"
#include "engine/core/application.h"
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

void Harness::Quit() {
  Application::NotifyQuit();
  PlayerPrefs::Save();
}

}  // namespace forno_test
