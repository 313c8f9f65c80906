#include <gtest/gtest.h>

#include <string>

#include "app/boot.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "sdk/firebase_analytics.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/system_control_qbn.h"
#include "tests/sdk/event_lines.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::PlayerPrefs;

// The watchdog with a short threshold on an object of its own, beside the analytics managers.
class ANRWatchdogTest : public ::testing::Test {
 protected:
  static constexpr double kStall = 0.3;

  ANRWatchdogTest() {
    sdk::FirebaseAnalytics::settings.checkSeconds = 0.01;
    Begin();
  }
  ~ANRWatchdogTest() override { sdk::FirebaseAnalytics::settings = {}; }

  void Begin() {
    auto* go = engine::GameObject::Create("Watchdog");
    go->AddComponent<FirebaseManager>();
    go->AddComponent<FirebaseEventsLauncher>();
    qbn = go->AddComponent<SystemControlQBN>();
    qbn->settings = {.stallSeconds = kStall, .pollSeconds = 0.01};
    ASSERT_TRUE(Driver::StepUntilForReal([] { return FirebaseManager::Instance()->IsFireBaseReady(); }));
  }
  // A run ends and the next begins on the same data.
  void Restart() {
    h.Quit();
    ShutdownGame();
    BootGame(h.dataDir().str(), 1, /*headless=*/true);
    Begin();
  }
  // Makes the app stop responding and lets it recover.
  void ForceANR() {
    const int before = h.log().Count("[ANR tracker]");
    qbn->CreateANR(nullptr);
    h.Step();
    ASSERT_TRUE(Driver::StepUntilForReal([&] { return h.log().Count("[ANR tracker]") > before; }));
  }
  std::vector<nlohmann::json> ANREvents() {
    sdk::FirebaseAnalytics::Flush();
    std::vector<nlohmann::json> events;
    for (const auto& line : ReadEventLines(h.dataDir().path() / "analytics.jsonl")) {
      if (line.at("name") == "ANR") events.push_back(line.at("parameters"));
    }
    return events;
  }

  Harness h;
  SystemControlQBN* qbn = nullptr;
};

TEST_F(ANRWatchdogTest, NormalFramesAreNeverReported) {
  Driver::StepForReal(4 * kStall);
  EXPECT_EQ(h.log().Count("[ANR tracker]"), 0);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "[FROM JAVA]: watching the main thread"), 1);
  EXPECT_FALSE(qbn->HadANR());
}

TEST_F(ANRWatchdogTest, AStallIsReportedOnceCountedAndSentToAnalytics) {
  ASSERT_FALSE(qbn->HadANR()) << "a first run on this device";
  ForceANR();
  Driver::StepForReal(2 * kStall);

  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "[ANR tracker]: main thread"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SystemControlQBN::PP_ANR_AMOUNT), 1);
  EXPECT_EQ(ANREvents(), (std::vector<nlohmann::json>{{{"count", "1"}}}));
  EXPECT_FALSE(qbn->HadANR()) << "this run's answer comes from the count read at start";
}

TEST_F(ANRWatchdogTest, TwoStallsInOneRunBothStoreTheSameCount) {
  ForceANR();
  ForceANR();
  EXPECT_EQ(PlayerPrefs::GetInt(SystemControlQBN::PP_ANR_AMOUNT), 1);
  EXPECT_EQ(ANREvents(), (std::vector<nlohmann::json>{{{"count", "1"}}, {{"count", "1"}}}));
}

TEST_F(ANRWatchdogTest, TheCountSurvivesARestartAndCountsRuns) {
  ForceANR();
  Restart();
  EXPECT_TRUE(qbn->HadANR());
  ForceANR();
  EXPECT_EQ(PlayerPrefs::GetInt(SystemControlQBN::PP_ANR_AMOUNT), 2);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt(SystemControlQBN::PP_ANR_AMOUNT), 2);
}

TEST_F(ANRWatchdogTest, ASecondComponentLeavesTheFirstInCharge) {
  engine::Ref<SystemControlQBN> second = engine::GameObject::Create("Another")->AddComponent<SystemControlQBN>();
  h.Step(2);
  EXPECT_EQ(SystemControlQBN::Instance(), qbn);
  EXPECT_FALSE(second) << "the second destroyed itself";
  EXPECT_EQ(h.log().Count("[FROM JAVA]: watching the main thread"), 1) << "the plug-in was started once";
}

TEST_F(ANRWatchdogTest, TheDebugActionsDisableTheirButtons) {
  auto* restart = engine::GameObject::Create("Restart")->AddComponent<engine::Button>();
  qbn->InitSystemControlQBN(restart);
  EXPECT_FALSE(restart->interactable);
  h.Step(2);
  EXPECT_EQ(h.log().Count("[FROM JAVA]: watching the main thread"), 2) << "started again";

  auto* force = engine::GameObject::Create("Force")->AddComponent<engine::Button>();
  qbn->CreateANR(force);
  EXPECT_FALSE(force->interactable);
  EXPECT_TRUE(Driver::StepUntilForReal([&] { return h.log().Contains("[ANR tracker]"); }));
}

}  // namespace
}  // namespace forno_test
