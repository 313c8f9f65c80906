// What the sandbox networks' tests share: certain, instant answers unless a test says
// otherwise, a thread-safe record of the callbacks and the thread each ran on, and the
// player's hand on the test advert.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/ads_sandbox/sdk_thread.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {

// Callbacks as they arrive, from any thread.
class Calls {
 public:
  void Record(const std::string& name) {
    std::lock_guard lock(mutex_);
    names_.push_back(name);
    if (!sdk::ads_sandbox::SdkThread::IsCurrent()) offThread_.push_back(name);
  }
  std::vector<std::string> names() const {
    std::lock_guard lock(mutex_);
    return names_;
  }
  int Count(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(names_.begin(), names_.end(), name));
  }
  bool Has(const std::string& name) const { return Count(name) > 0; }
  // Waits in real time for NAME.
  bool WaitFor(const std::string& name) const {
    return Driver::StepUntilForReal([&] { return Has(name); });
  }
  // The callbacks that did not run on the SDK thread.
  std::vector<std::string> offThread() const {
    std::lock_guard lock(mutex_);
    return offThread_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
  std::vector<std::string> offThread_;
};

class AdsSandboxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::EventSystem::Reset();
    engine::EventSystem::Install();
    sdk::ads_sandbox::SandboxSettings& s = sdk::ads_sandbox::Settings();
    s = {};
    for (auto& format : s.formats) {
      format.fillRate = 1;
      format.latencySeconds = {0, 0};
    }
    s.initSeconds = 0;
    s.consent.answerSeconds = 0;
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::EventSystem::Reset();
    sdk::ads_sandbox::Settings() = {};
    engine::Screen::ResetForTests();
  }

  static sdk::ads_sandbox::TestAdOverlay* Overlay() { return sdk::ads_sandbox::TestAdOverlay::Current(); }
  // Taps the advert's close button where the player sees it.
  void TapClose() {
    auto* rt = static_cast<engine::RectTransform*>(Overlay()->closeButton()->transform());
    const engine::Vector2 size = engine::Canvas::size();
    driver_.Tap({rt->anchorMin().x * size.x, rt->anchorMin().y * size.y}, Space::Canvas);
  }
  // Lets the advert play for SECONDS of the player's time.
  void Watch(double seconds) { driver_.StepSeconds(seconds); }

  Driver driver_;
};

}  // namespace forno_test
