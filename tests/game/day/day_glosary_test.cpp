// The end-of-day summary stores the day and its money together, whatever ends the run.
#include "game/day/day_glosary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/day/clock.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

// Plays a day in which one pizza is paid for and some money spent, up to its summary.
GameManager* PlayADayToTheSummary(Harness& h) {
  PastTheFirstPizza();
  GameManager* game = LoadGameScene(h);
  if (!game || !WaitForTheFrontToOpen(h)) return nullptr;
  game->AddAndSpawnMoney(10, 2);
  game->SpendMoney(3);
  if (!h.StepUntil([game] { return game->daySummary->shown(); }, game->clock->DayDuration + 2)) return nullptr;
  h.Step();
  return game;
}

nlohmann::json OnDisk(const Harness& h) {
  std::ifstream file(h.PrefsPath());
  return nlohmann::json::parse(file, nullptr, false);
}

TEST(DayGlosary, TheDayAndItsNetAreOnDiskTogetherWhileTheSummaryShows) {
  // What ends the run between the summary showing and closing.
  const std::vector<std::pair<const char*, std::function<void(Harness&)>>> endings = {
      {"killed", [](Harness&) { engine::PlayerPrefs::Close(); }},  // only what was on its way to the disk
      {"paused", [](Harness&) { engine::Application::NotifyPause(true); }},
      {"quit", [](Harness& h) { h.Quit(); }},
  };
  for (const auto& [what, end] : endings) {
    SCOPED_TRACE(what);
    Harness h;
    GameManager* game = PlayADayToTheSummary(h);
    ASSERT_NE(game, nullptr);
    const float net = game->daySummary->earnings();
    EXPECT_FLOAT_EQ(net, 9) << "10 paid + 2 tips - 3 spent";
    end(h);

    const nlohmann::json prefs = OnDisk(h);
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs.value(ProgressManager::DAYS_KEY, -1), 1);
    EXPECT_FLOAT_EQ(prefs.value(ProgressManager::MONEY_KEY, -1.0f), 50 + net);
  }
}

TEST(DayGlosary, ClosingTheSummaryPaysNothingMoreAndTheBonusOnce) {
  Harness h;
  GameManager* game = PlayADayToTheSummary(h);
  ASSERT_NE(game, nullptr);
  ProgressManager* progress = ProgressManager::Instance();
  const float paid = progress->Money();
  EXPECT_FLOAT_EQ(paid, 50 + game->daySummary->earnings());
  game->daySummary->Reward();
  game->daySummary->Reward();
  const float bonus = game->daySummary->currentRewardMoney();
  EXPECT_GT(bonus, 0);
  EXPECT_FLOAT_EQ(progress->Money(), paid + bonus);
  game->daySummary->DisappearAnimation();
  EXPECT_FLOAT_EQ(progress->Money(), paid + bonus);
  EXPECT_EQ(progress->DaysPlayed(), 1);
}

}  // namespace
}  // namespace forno_test
