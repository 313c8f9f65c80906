#include "tests/support/harness.h"

#include "app/boot.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/ads_sandbox/sandbox_settings.h"

namespace forno_test {

using namespace engine;

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(options) {
  Log::SetEcho(false);
  log_ = std::make_unique<LogCapture>();
  dataDir_ = std::make_unique<TempDir>();
  BootGame(dataDir_->str(), options_.seed, /*headless=*/true);
  // The sandbox ad networks fill nothing unless a test loads settings of its own: they answer
  // in real time, which would make a scene's flow (an offer of the advertising customer, an
  // interstitial) depend on how fast the machine runs the test.
  for (sdk::ads_sandbox::FormatSettings& format : sdk::ads_sandbox::Settings().formats) format.fillRate = 0;
  // The window the scenes lay themselves out for, letterboxed as the real window is.
  Screen::SetSize(options_.width, options_.height);
  Screen::SetViewport(SdlWindowBackend::Letterbox(options_.width, options_.height));
}

Harness::~Harness() { ShutdownGame(); }

std::string Harness::PrefsPath() const { return (dataDir_->path() / "prefs.json").string(); }

void Harness::Quit() {
  Application::NotifyQuit();
  PlayerPrefs::Save();
}

}  // namespace forno_test
