#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/day/clock.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/firebase_analytics.h"
#include "sdk/singular.h"
#include "services/firebase_button_tap.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "tests/sdk/event_lines.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using sdk::DependencyStatus;
using sdk::FirebaseAnalytics;

// The real managers, booted with the analytics SDK's dependency check set before the run.
class AnalyticsTest : public ::testing::Test {
 protected:
  explicit AnalyticsTest(DependencyStatus status = DependencyStatus::Available, double checkSeconds = 0.1) {
    FirebaseAnalytics::settings = {.dependencyStatus = status, .checkSeconds = checkSeconds};
    initialized_ = FirebaseManager::OnFirebaseInitialized.Subscribe([this] { ++initializedRaises; });
    h.LoadScene("Menu");
    firebase = FirebaseManager::Instance();
    launcher = FirebaseEventsLauncher::Instance();
  }
  ~AnalyticsTest() override {
    FirebaseManager::OnFirebaseInitialized.Unsubscribe(initialized_);
    FirebaseAnalytics::settings = {};
  }

  std::vector<nlohmann::json> Analytics() {
    FirebaseAnalytics::Flush();
    return ReadEventLines(h.dataDir().path() / "analytics.jsonl");
  }
  std::vector<nlohmann::json> Attribution() {
    sdk::Singular::Flush();
    return ReadEventLines(h.dataDir().path() / "attribution.jsonl");
  }
  bool StepUntilReady() {
    return Driver::StepUntilForReal([this] { return firebase->IsFireBaseReady(); });
  }

  Harness h;
  FirebaseManager* firebase = nullptr;
  FirebaseEventsLauncher* launcher = nullptr;
  int initializedRaises = 0;

 private:
  engine::Connection initialized_;
};

TEST_F(AnalyticsTest, EventsLoggedBeforeTheSdkIsReadyGoOutInOrderOnceItIs) {
  ASSERT_TRUE(firebase && launcher);
  ASSERT_FALSE(firebase->IsFireBaseReady()) << "the dependency check takes a moment";
  launcher->DayStartEvent(4);
  launcher->PizzaProcessEvent("dough", 12.5f);
  EXPECT_EQ(firebase->eventList().size(), 2u);
  EXPECT_TRUE(Analytics().empty());

  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(initializedRaises, 1);
  EXPECT_TRUE(firebase->eventList().empty());
  launcher->DayLeavesEvent(30, 2, 4);
  h.Step(30);
  h.Quit();

  const auto lines = Analytics();
  EXPECT_EQ(EventNames(lines), (std::vector<std::string>{"day_start", "pizza_process", "day_leave"}));
  EXPECT_EQ(lines[0].at("parameters"), nlohmann::json({{"day_started", 4}}));
  EXPECT_EQ(initializedRaises, 1);
}

class AnalyticsQuitEarlyTest : public AnalyticsTest {
 protected:
  AnalyticsQuitEarlyTest() : AnalyticsTest(DependencyStatus::Available, 0.4) {}
};

TEST_F(AnalyticsQuitEarlyTest, QuittingRightAfterLoggingStillWritesEveryQueuedEventOnce) {
  h.Step();
  launcher->DoughMoveStartedEvent("Circle", false);
  launcher->DoughMoveCompletedEvent("Circle", false);
  ASSERT_FALSE(firebase->IsFireBaseReady());
  h.Quit();

  const std::vector<std::string> expected{"dough_mov_started", "dough_mov_completed"};
  EXPECT_EQ(EventNames(Analytics()), expected) << "quitting waits for the check and flushes the writer";
  h.StepSeconds(1);  // the check's own answer arrives late and changes nothing
  EXPECT_EQ(EventNames(Analytics()), expected);
  EXPECT_EQ(initializedRaises, 1);
}

TEST_F(AnalyticsQuitEarlyTest, QuittingBeforeTheManagerStartedStillWritesTheQueue) {
  launcher->DayStartEvent(0);
  h.Quit();
  EXPECT_EQ(EventNames(Analytics()), std::vector<std::string>{"day_start"});
}

class AnalyticsUnavailableTest : public AnalyticsTest {
 protected:
  AnalyticsUnavailableTest() : AnalyticsTest(DependencyStatus::UnavailableMissing) {}
};

TEST_F(AnalyticsUnavailableTest, FailedDependenciesAreLoggedOnceAndNoEventIsEverSent) {
  launcher->DayStartEvent(1);
  ASSERT_TRUE(Driver::StepUntilForReal([this] { return h.log().Contains("Could not resolve"); }));
  launcher->DayLeavesEvent(3, 0, 1);
  h.StepSeconds(1);
  h.Quit();

  EXPECT_EQ(h.log().Count(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"),
            1);
  EXPECT_FALSE(firebase->IsFireBaseReady());
  EXPECT_EQ(initializedRaises, 0) << "the remote configuration never starts";
  EXPECT_EQ(firebase->eventList().size(), 2u) << "events stay queued for the whole run";
  EXPECT_TRUE(Analytics().empty());
}

TEST_F(AnalyticsUnavailableTest, AttributionCopiesAreSentInAnyCase) {
  launcher->DayEndEvent(2, 5, 3.5f, 40);
  h.Quit();
  EXPECT_EQ(EventNames(Attribution()), std::vector<std::string>{"day_end"});
}

// Each operation of the launcher, the lines it sends, and whether it also goes to attribution.
struct CatalogueCase {
  const char* name;
  std::function<void(FirebaseEventsLauncher&)> send;
  std::vector<nlohmann::json> lines;  // name and parameters of each line
  bool attribution = false;
};

class EventCatalogue : public AnalyticsTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(EventCatalogue, SendsItsNamedEventsWithTheirParameters) {
  ASSERT_TRUE(StepUntilReady());
  GetParam().send(*launcher);
  std::vector<nlohmann::json> sent;
  for (const nlohmann::json& line : Analytics()) sent.push_back({line.at("name"), line.at("parameters")});
  ASSERT_EQ(sent.size(), GetParam().lines.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i][0], GetParam().lines[i][0]);
    for (const auto& [key, value] : GetParam().lines[i][1].items()) {
      ASSERT_TRUE(sent[i][1].contains(key)) << key;
      if (value.is_number_float()) {
        EXPECT_NEAR(sent[i][1][key].get<double>(), value.get<double>(), 0.01) << key;
      } else {
        EXPECT_EQ(sent[i][1][key], value) << key;
      }
    }
    EXPECT_EQ(sent[i][1].size(), GetParam().lines[i][1].size());
  }
  const auto attribution = Attribution();
  if (GetParam().attribution) {
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].at("parameters"), Analytics()[0].at("parameters")) << "the same named values";
  } else {
    EXPECT_TRUE(attribution.empty());
  }
}

using J = nlohmann::json;
INSTANTIATE_TEST_SUITE_P(
    Launcher, EventCatalogue,
    ::testing::Values(
        CatalogueCase{
            "DayEnd",
            [](auto& l) { l.DayEndEvent(3, 7, 4.5f, 52.25f); },
            {J{"day_end", {{"day_ended", 3}, {"pizzas_completed", 7}, {"tips", 4.5}, {"total_money", 52.25}}}},
            true},
        CatalogueCase{"DayLeave",
                      [](auto& l) { l.DayLeavesEvent(41.5f, 2, 3); },
                      {J{"day_leave", {{"time_until_leave", 41.5}, {"pizzas_until_leave", 2}, {"day_left", 3}}}}},
        CatalogueCase{"BuyingAnIngredient",
                      [](auto& l) { l.PurchaseItemEvent("Olive", "", 2); },
                      {J{"purchase_item", {{"ingredient", "Olive"}, {"upgrade", ""}, {"current_day", 2}}}},
                      true},
        CatalogueCase{"BuyingAnUpgrade",
                      [](auto& l) { l.PurchaseItemEvent("", "StoneOven", 2); },
                      {J{"purchase_item", {{"ingredient", ""}, {"upgrade", "StoneOven"}, {"current_day", 2}}}},
                      true},
        CatalogueCase{"TutorialStep",
                      [](auto& l) { l.TutorialCompleted("oven", 9.25f); },
                      {J{"tutorial_completed", {{"tutorial_station", "oven"}, {"time_finish_tutorial", 9.25}}}}},
        CatalogueCase{"FailRate",
                      [](auto& l) { l.DoughFailRateEvent((5 - 3) * 100.0f / 3); },
                      {J{"dough_failrate", {{"fail_percentage", 66.67}}}}},
        CatalogueCase{
            "DoughMovementsInTheTutorial",
            [](auto& l) {
              l.DoughMoveStartedEvent("Stroke", true);
              l.DoughMoveCompletedEvent("Stroke", true);
            },
            {J{"dough_mov_started", {{"mov_started", "Stroke"}}}, J{"tutorial_", {{"tutorial_", "Stroke"}}},
             J{"dough_mov_completed", {{"mov_completed", "Stroke"}}}, J{"tutorial_", {{"tutorial_", "Stroke"}}}}},
        CatalogueCase{"LowMemory",
                      [](auto& l) { l.LowMemoryEvent("512", "Pixel", "banner destroyed"); },
                      {J{"low_memory", {{"memory", "512"}, {"model", "Pixel"}, {"action", "banner destroyed"}}}}},
        CatalogueCase{"ANR", [](auto& l) { l.ANREvent(2); }, {J{"ANR", {{"count", "2"}}}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnalyticsTest, AConfiguredButtonSendsItsEventWithItsPairsOnEachPress) {
  ASSERT_TRUE(StepUntilReady());
  auto* go = engine::GameObject::Create("ShareButton");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<FirebaseButtonTap>(
      "share_pressed", std::vector<FirebaseButtonTap::FirebaseParameter>{{"screen", "menu"}, {"kind", "social"}});
  button->onClick.Raise();
  button->onClick.Raise();

  const auto lines = Analytics();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].at("name"), "share_pressed");
  EXPECT_EQ(lines[1].at("parameters"), nlohmann::json({{"screen", "menu"}, {"kind", "social"}}));
}

TEST_F(AnalyticsTest, PlayingADayLogsItsStartAndQuittingItsLeave) {
  ASSERT_TRUE(StepUntilReady());
  h.LoadScene("Game");
  h.StepSeconds(2);
  h.Quit();

  const auto lines = Analytics();
  ASSERT_EQ(EventNames(lines), (std::vector<std::string>{"day_start", "day_leave"}));
  EXPECT_EQ(lines[0].at("parameters").at("day_started"), 0);
  EXPECT_EQ(lines[1].at("parameters").at("day_left"), 0);
  EXPECT_TRUE(h.log().Contains("Analytics day_leave")) << "mirrored in the platform log";
}

TEST_F(AnalyticsTest, TheEndOfADayIsSentBeforeTheDayIsCountedAndToAttribution) {
  ASSERT_TRUE(StepUntilReady());
  // Past the first pizza, whose day's clock only starts once its customer has been served.
  engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 1);
  h.LoadScene("Game");
  auto* game = Vorozedo::GameManager::Instance();
  ASSERT_TRUE(game && game->clock);
  ASSERT_TRUE(h.StepUntil([&] { return h.log().Contains("Analytics day_end"); }, game->clock->DayDuration + 60));

  const auto lines = Analytics();
  ASSERT_EQ(EventNames(lines), (std::vector<std::string>{"day_start", "day_end"}));
  EXPECT_EQ(lines[1].at("parameters"),
            nlohmann::json({{"day_ended", 0}, {"pizzas_completed", 0}, {"tips", 0.0}, {"total_money", 0.0}}));
  const auto attribution = Attribution();
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0].at("parameters"), lines[1].at("parameters"));
}

}  // namespace
}  // namespace forno_test
