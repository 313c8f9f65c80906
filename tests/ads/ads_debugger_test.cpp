#include "ads/ads_debugger.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/platform/engine_state.h"
#include "engine/ui/rich_text.h"
#include "tests/ads/ads_manager_fixture.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Quillborn;

TEST(AdsDebuggerStamp, TheTimeSinceStartUpIsWrittenAsTwoDigitHoursMinutesAndSeconds) {
  EXPECT_EQ(AdsDebugger::Stamp(3725.4), "[01:02:05]");
  EXPECT_EQ(AdsDebugger::Stamp(0), "[00:00:00]");
  EXPECT_EQ(AdsDebugger::Stamp(59.99), "[00:00:59]");
  EXPECT_EQ(AdsDebugger::Stamp(36000), "[10:00:00]");
}

class AdsDebuggerTest : public AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    ResetEngineState();  // with the pointer's event system
  }
  AdsDebugger* BootWithDebugger() {
    AdsConfiguration config;
    config.m_enableDebugger = true;
    Boot(nlohmann::json{{"AdSettings", nlohmann::json::object()}}, "ES", config);
    return Driver().Find<AdsDebugger>();
  }
  std::string Shown(AdsDebugger* debugger) { return debugger->m_debugTexts->text(); }
};

TEST_F(AdsDebuggerTest, TheOverlayShowsEveryAdsLogLineStampedAndColouredByFormat) {
  AdsDebugger* debugger = BootWithDebugger();
  ASSERT_NE(debugger, nullptr);
  EXPECT_EQ(debugger->gameObject()->name, "AdsManagerDebugger");
  EXPECT_EQ(Shown(debugger).rfind("Forno ", 0), 0u) << "the heading comes first";
  EXPECT_NE(Shown(debugger).find("<color=white>Checking Firebase availability</color>\n"), std::string::npos);
  fake->events.OnLogSent.Raise("Requesting banner...", AdLogContext::BANNER);
  fake->events.OnLogSent.Raise("Requesting rewarded ad...", AdLogContext::REWARDED);
  const std::string& text = Shown(debugger);
  EXPECT_NE(text.find(" </color><color=#00FFFF>Requesting banner...</color>\n"), std::string::npos);
  EXPECT_NE(text.find("<color=yellow>Requesting rewarded ad...</color>\n"), std::string::npos);
  EXPECT_EQ(text.find("<color=white>[00:00:"), text.find("<color=white>[")) << text;

  debugger->DebugPrint("fresh", true);
  EXPECT_EQ(Shown(debugger), "fresh\n");
  debugger->ClearDebug();
  EXPECT_EQ(Shown(debugger), "");
}

TEST_F(AdsDebuggerTest, FiveQuickTapsInTheTopLeftCornerHideAndShowIt) {
  AdsDebugger* debugger = BootWithDebugger();
  ASSERT_NE(debugger, nullptr);
  Driver driver;
  const Vector2 corner{10, 10};
  auto taps = [&](int n, Vector2 at) {
    for (int i = 0; i < n; ++i) driver.Tap(at);
  };
  ASSERT_TRUE(debugger->visible());
  taps(4, corner);
  EXPECT_TRUE(debugger->visible());
  taps(1, corner);
  EXPECT_FALSE(debugger->visible());
  taps(5, corner);
  EXPECT_TRUE(debugger->visible());
  const Vector2 middle{Screen::width() / 2.0f, Screen::height() / 2.0f};
  taps(3, corner);
  taps(1, middle);  // a tap elsewhere starts the count again
  taps(2, corner);
  EXPECT_TRUE(debugger->visible());
  taps(1, middle);
  taps(4, corner);
  driver.StepSeconds(AdsDebugger::kToggleSeconds + 0.1);  // too slow: the count starts again
  taps(1, corner);
  EXPECT_TRUE(debugger->visible());
}

TEST_F(AdsDebuggerTest, F9HidesAndShowsIt) {
  AdsDebugger* debugger = BootWithDebugger();
  ASSERT_NE(debugger, nullptr);
  Driver driver;
  driver.PressKey(Key::F9);
  EXPECT_FALSE(debugger->visible());
  driver.PressKey(Key::F9);
  EXPECT_TRUE(debugger->visible());
}

TEST_F(AdsDebuggerTest, ItsLowMemoryButtonSendsTheReportOnce) {
  ASSERT_NE(BootWithDebugger(), nullptr);
  Driver driver;
  const Vector2 button{Screen::width() * 0.25f, Screen::height() * 0.94f};  // bottom left
  driver.Tap(button);
  driver.Tap(button);
  EXPECT_EQ(logged().Count("Analytics low_memory"), 1);
}

TEST_F(AdsDebuggerTest, NoOverlayUnlessAskedFor) {
  BootWithSettings(nlohmann::json::object());
  EXPECT_EQ(Driver().Find<AdsDebugger>(), nullptr);
}

}  // namespace
}  // namespace forno_test
