// The end-of-day summary stores the day and its money together, whatever ends the run.
#include "game/day/day_glosary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/economy/store_manager.h"
#include "game/hud/play_again_button.h"
#include "game/shop_front/door_closing.h"
#include "shell/pop_up_rate.h"
#include "shell/text_shake_tween.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

// Plays a day in which one pizza is paid for and some money spent, up to its summary.
GameManager* PlayADayToTheSummary(Harness& h) {
  PastTheFirstPizza();
  GameManager* game = LoadGameScene(h);
  if (!game || !WaitForTheFrontToOpen(h)) return nullptr;
  // 10 paid, 2 in tips and 3 spent make the net of 9 that the callers check.
  game->AddAndSpawnMoney(10, 2);
  game->SpendMoney(3);
  // The limit is a whole day and 3 s more. Running out of it gives null, which the callers must
  // assert on before using the game.
  if (!h.StepUntil([game] { return game->daySummary->figuresIn(); }, game->clock->DayDuration + 3)) return nullptr;
  return game;
}

// Reads the file itself and not PlayerPrefs, so the tests see what was really written. Parsing has
// exceptions turned off: a missing or broken file gives a discarded value, which fails the
// callers' is_object() check.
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
    // Each ending gets a harness of its own, because the one before has already closed its
    // preferences or quit.
    Harness h;
    GameManager* game = PlayADayToTheSummary(h);
    ASSERT_NE(game, nullptr);
    // Copied out before the run ends, so that the checks on the file do not reach back into the
    // scene.
    const float net = game->daySummary->earnings();
    EXPECT_FLOAT_EQ(net, 9) << "10 paid + 2 tips - 3 spent";
    end(h);

    const nlohmann::json prefs = OnDisk(h);
    ASSERT_TRUE(prefs.is_object());
    // The fallback of -1 is no possible day count, so a key that was never written fails here and
    // does not pass for a stored value.
    EXPECT_EQ(prefs.value(ProgressManager::DAYS_KEY, -1), 1);
    // No money was set for this run, which starts from 50, so the file must hold 50 + 9 = 59.
    EXPECT_FLOAT_EQ(prefs.value(ProgressManager::MONEY_KEY, -1.0f), 50 + net);
  }
}

// The net is already stored when the summary shows, which leaves only the bonus to be paid. Two
// calls to Reward() must add it once, and the closing animation must add neither money nor another
// day.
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

// The summary played through its panel: the shop opens on DAYS days already played, takes a
// payment and spends, and the clock runs out until the panel is in and its buttons have grown.
GameManager* PlayToThePanel(Harness& h, int days, float payments, float tips, float spent, bool adReward = false) {
  PastTheFirstPizza();
  // Stored before the scene loads, so that the day starts with this many days behind it; the size
  // of the bonus follows from it.
  engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, days);
  GameManager* game = LoadGameScene(h);
  if (!game || !WaitForTheFrontToOpen(h)) return nullptr;
  if (adReward) game->clientManager->SetHasCliendAdReward(true);
  game->AddAndSpawnMoney(payments, tips);
  game->SpendMoney(spent);
  DayGlosary* summary = game->daySummary;
  // Having the figures in is not enough for the tests that tap: the group must take input too, or
  // their taps would be lost.
  if (!h.StepUntil([summary] { return summary->figuresIn() && summary->_group->interactable; },
                   game->clock->DayDuration + 4))
    return nullptr;
  h.StepSeconds(2);
  return game;
}

TEST(DaySummary, TheFiguresShowTheDaysTakingsExpensesAndSignedNet) {
  struct Case {
    float payments, tips, spent;
    const char *takings, *expenses, *net;
  };
  // A loss and a gain. 50 + 8 = 58 taken against 60 spent gives -2.00, and 10 + 2 = 12 against 3
  // gives +9.00; the net carries its sign both ways, after the wiggle tag.
  for (const Case c :
       {Case{50, 8, 60, "58.00", "60.00", "<wiggle>-2.00"}, Case{10, 2, 3, "12.00", "3.00", "<wiggle>+9.00"}}) {
    SCOPED_TRACE(c.net);
    Harness h;
    GameManager* game = PlayToThePanel(h, 0, c.payments, c.tips, c.spent);
    ASSERT_NE(game, nullptr);
    const DayGlosary& summary = *game->daySummary;
    EXPECT_EQ(summary._dayText->text(), "Day 1") << "the finished day counts";
    EXPECT_EQ(summary._profitText->text(), c.takings);
    EXPECT_EQ(summary._expensesText->text(), c.expenses);
    EXPECT_EQ(summary._totalMoneyText->text(), c.net);
    EXPECT_FALSE(summary._adBonusLine->activeSelf()) << "no ad bonus today";
    EXPECT_FALSE(summary._rewardedButton->gameObject()->activeSelf()) << "no ad is ready to watch";
    // A loss comes off the stored money as well: 50 + 58 - 60 = 48 in the first case, 50 + 12 - 3
    // = 59 in the second.
    EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 50 + c.payments + c.tips - c.spent);
  }
}

// The panel fits tall and taller phones: its figures are on screen and its continue button is
// where a tap lands on it, over whatever the closing shop shows behind.
TEST(DaySummary, ThePanelIsOnScreenAndItsContinueUncoveredOnTallAndTallerPhones) {
  // With a width of 540 these heights make 9:16 and 9:21 screens.
  for (int height : {960, 1260}) {
    SCOPED_TRACE(height);
    Harness h({.width = 540, .height = height});
    UseProjectContent();
    GameManager* game = PlayToThePanel(h, 0, 10, 2, 3);
    ASSERT_NE(game, nullptr);
    // The picture is for looking at only; no check compares it with anything.
    h.SaveScreenshot(
        (std::filesystem::temp_directory_path() / ("forno_summary_540x" + std::to_string(height) + ".png")).string());
    const DayGlosary& summary = *game->daySummary;
    for (engine::Component* figure : {static_cast<engine::Component*>(summary._dayText.get()),
                                      static_cast<engine::Component*>(summary._totalMoneyText.get())}) {
      for (engine::Vector2 corner : static_cast<engine::RectTransform*>(figure->transform())->GetCanvasCorners()) {
        // The corners come in canvas units while the height is in screen pixels, so they are
        // converted before being compared.
        const engine::Vector2 screen = Driver::ToScreen(corner, Space::Canvas);
        EXPECT_GE(screen.y, 0);
        EXPECT_LE(screen.y, height);
      }
    }
    // The hit test must return the button's own object, so anything lying over its centre and
    // catching the tap fails this.
    EXPECT_EQ(Driver::HitAtCentreOf(summary._continueButton), summary._continueButton->gameObject());
  }
}

// The bonus goes up in steps: 40 with 0 or 1 days behind, 80 with 2 or 4, 120 with 5 or 30. The
// cases stand on both sides of each step, and the 30 shows that it stays at 120.
TEST(DaySummary, TheBonusOnOfferGrowsWithTheDaysPlayed) {
  struct Case {
    int daysBefore;
    float bonus;
  };
  for (const Case c : {Case{0, 40}, Case{1, 40}, Case{2, 80}, Case{4, 80}, Case{5, 120}, Case{30, 120}}) {
    SCOPED_TRACE(c.daysBefore);
    Harness h;
    // Nothing is taken or spent, so the bonus can only come from the number of days.
    GameManager* game = PlayToThePanel(h, c.daysBefore, 0, 0, 0);
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->daySummary->currentRewardMoney(), c.bonus);
    // The label has no decimals: a bonus of 40.0 is cut to an int and reads "+40".
    EXPECT_EQ(game->daySummary->_rewardText->text(), "+" + std::to_string(static_cast<int>(c.bonus)));
  }
}

TEST(DaySummary, ContinueTappedTwicePaysOnceClosesTheDoorAndOffersTheNextDay) {
  Harness h;
  GameManager* game = PlayToThePanel(h, 0, 10, 2, 3);
  ASSERT_NE(game, nullptr);
  DayGlosary* summary = game->daySummary;
  ProgressManager* progress = ProgressManager::Instance();
  EXPECT_FLOAT_EQ(progress->Money(), 59);
  // The 9 earned is already in the 59, so neither tap may add to it, and the pair may not count a
  // second day.
  h.TapCentreOf(summary->_continueButton);
  h.TapCentreOf(summary->_continueButton);
  EXPECT_FLOAT_EQ(progress->Money(), 59);
  EXPECT_EQ(progress->DaysPlayed(), 1);

  ASSERT_TRUE(h.StepUntil([game] { return game->storeManager->isOpen(); }, 15)) << "the door closes";
  EXPECT_FALSE(summary->shown());
  // The first finished day asks for a rating on the way into the store.
  if (game->ratePopUp->shown) game->ratePopUp->Back();
  // The store reports itself open before its group has to be taking input, so the tap on its
  // button waits for that too.
  ASSERT_TRUE(h.StepUntil([game] { return game->storeManager->_group->interactable; }, 2));
  h.TapCentreOf(game->storeManager->_nextButton);  // the store's continue
  auto* nextDay = h.Find<PlayAgainButton>();
  // The button grows into place, and the tap waits until its scale has reached exactly 1.
  ASSERT_TRUE(h.StepUntil([nextDay] { return nextDay->_button->transform()->localScale().x == 1; }, 2));
  h.TapCentreOf(nextDay->_button);
  // The manager is looked up afresh on each step, because the next day brings a newly loaded
  // scene. Figures that are not in tell the new summary from the finished one. The game and
  // summary pointers taken earlier belong to the old day and must not be used after this.
  ASSERT_TRUE(h.StepUntil(
      [] {
        GameManager* next = GameManager::Instance();
        return next && next->daySummary && !next->daySummary->figuresIn() && next->doorOpening &&
               next->doorOpening->opened();
      },
      10))
      << "the next day opens";
  EXPECT_EQ(GameManager::Instance()->moneyText->text(), "59.00") << "with the stored money";
  EXPECT_EQ(progress->DaysPlayed(), 1);
}

// The customers pay 10 + 2 = 12, the reward adds another 12 and 3 is spent, so the net is 21 and
// the stored money goes from 50 to 71. The takings line must stay at 12, with the doubled part on
// its own line.
TEST(DaySummary, WhatTheAdCustomersRewardDoubledHasALineOfItsOwnAndIsPaidWithTheNet) {
  Harness h;
  const float stored = 50;
  engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, stored);
  GameManager* game = PlayToThePanel(h, 0, 10, 2, 3, /*adReward=*/true);
  ASSERT_NE(game, nullptr);
  const DayGlosary& summary = *game->daySummary;
  EXPECT_FLOAT_EQ(game->adBonusMoney(), 12);
  EXPECT_EQ(summary._profitText->text(), DayGlosary::Money(12)) << "what the customers paid";
  EXPECT_EQ(summary._expensesText->text(), DayGlosary::Money(3));
  // This asks about the whole hierarchy: the line counts as showing only if its parents are active
  // too.
  ASSERT_TRUE(summary._adBonusLine->activeInHierarchy());
  EXPECT_EQ(summary._adBonusText->text(), DayGlosary::Money(12));
  EXPECT_FLOAT_EQ(summary._adBonusText->transform()->localScale().x, 1) << "grown in with the other lines";
  EXPECT_EQ(summary._totalMoneyText->text(), DayGlosary::Net(12 - 3 + 12)) << "the lines add up to the net";
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), stored + 21) << "the doubled payment shown is the one paid";
}

// The bonus comes in through the game's SolveRewarded() here and not through the summary's own
// Reward(). Net 10 and bonus 40 make the +50.00 on the panel and, with the 50 at the start, 100
// stored.
TEST(DaySummary, AGrantedBonusIsPaidOnceAndClosesTheSummaryByItself) {
  Harness h;
  GameManager* game = PlayToThePanel(h, 0, 10, 0, 0);
  ASSERT_NE(game, nullptr);
  DayGlosary* summary = game->daySummary;
  ProgressManager* progress = ProgressManager::Instance();
  game->SolveRewarded(MyRewards::extraMoney);
  game->SolveRewarded(MyRewards::extraMoney);
  EXPECT_FLOAT_EQ(progress->Money(), 50 + 10 + 40);
  EXPECT_EQ(summary->_totalMoneyText->text(), "<wiggle>+50.00");
  // Both buttons go dead once the bonus is granted, so no tap can get in before the summary closes
  // by itself.
  EXPECT_FALSE(summary->_continueButton->interactable);
  EXPECT_FALSE(summary->_rewardedButton->interactable);
  // Still shown at 2.9 s and gone within 2 s more, so the summary's own closing must fall between
  // 2.9 s and 4.9 s.
  h.StepSeconds(2.9);
  EXPECT_TRUE(summary->shown());
  EXPECT_TRUE(h.StepUntil([summary] { return !summary->shown(); }, 2));
  EXPECT_FLOAT_EQ(progress->Money(), 100);
}

// A day's money is stored only with its summary. The 25 taken and 4 spent here belong to a day
// that never got that far, so the file must still hold the 75 and the 2 days set before loading.
TEST(DaySummary, QuittingMidDayPaysNothingAndLosesNothingStored) {
  Harness h;
  engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, 2);
  engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, 75);
  GameManager* game = LoadGameScene(h);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  game->AddAndSpawnMoney(20, 5);
  game->SpendMoney(4);
  h.StepSeconds(3);
  h.Quit();
  const nlohmann::json prefs = OnDisk(h);
  ASSERT_TRUE(prefs.is_object());
  EXPECT_FLOAT_EQ(prefs.value(ProgressManager::MONEY_KEY, -1.0f), 75);
  EXPECT_EQ(prefs.value(ProgressManager::DAYS_KEY, -1), 2);
}

}  // namespace
}  // namespace forno_test
