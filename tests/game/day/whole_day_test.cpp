// Whole days played with real pointer events only: a customer is served and pays, its money is
// tapped up from the counter, the clock runs out, the summary shows the day's figures, its net
// reaches the store once, the level panel and the store follow, and the next day starts with
// the stored money and whatever was bought.

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/store_button_kinds.h"
#include "game/economy/store_manager.h"
#include "game/hud/play_again_button.h"
#include "services/remote_config_manager.h"
#include "shell/pop_up_rate.h"
#include "shell/text_shake_tween.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/day/day_player.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class WholeDayTest : public DayPlayerTest {};

TEST_F(WholeDayTest, AWholeDayIsPlayedPaidPickedUpSummedUpAndStoredOnce) {
  OpenShop(2);
  ShortenTheDay(90);  // a short day
  ProgressManager* progress = ProgressManager::Instance();
  const float stored = progress->Money();

  const PizzaJudgement paid = ServeTheFirstCustomer();
  const float spent = game->moneySpent();
  ASSERT_GT(paid.price, 0);

  // The player taps the piles up; the display follows, the accounts do not move.
  const float accounts = game->totalMoney();
  PickUpThePiles();
  EXPECT_FLOAT_EQ(game->totalMoney(), accounts);
  EXPECT_FLOAT_EQ(game->visualMoney(), accounts);

  // The clock runs out and the summary adds the day up.
  DayGlosary* summary = WaitForTheSummary();
  const float net = paid.price + paid.tip - spent;
  EXPECT_EQ(summary->_profitText->text(), DayGlosary::Money(paid.price + paid.tip));
  EXPECT_EQ(summary->_expensesText->text(), DayGlosary::Money(spent));
  EXPECT_EQ(summary->_totalMoneyText->text(), DayGlosary::Net(net));
  EXPECT_FLOAT_EQ(progress->Money(), stored + net);

  // The day's review goes onto the level panel; then the store, and the next day.
  GoOnToTheStore(summary);
  EXPECT_FLOAT_EQ(progress->Money(), stored + net) << "paid once";
  PlayTheNextDay();
  EXPECT_EQ(game->moneyText->text(), GameManager::FormatMoney(stored + net));
  EXPECT_EQ(progress->DaysPlayed(), 1);
}

// Three days in a row: each served, summed up, levelled and shopped; the long-days upgrade,
// bought on the second visit to the store (the first when its upgrades tab opens), makes the
// third day longer.
TEST_F(WholeDayTest, ThreeDaysPlayedOneAfterTheOtherAndTheLongDaysBoughtOnTheSecondVisitLengthenTheThird) {
  engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, 400);  // enough for an upgrade
  OpenShop(2);
  // The remote day length arrives on its own thread; from then on every day starts the same way.
  ASSERT_TRUE(Driver::StepUntilForReal(
      [] { return RemoteConfigManager::Instance() && RemoteConfigManager::Instance()->isRemoteReady_; }));
  ProgressManager* progress = ProgressManager::Instance();
  std::vector<float> dayLengths;
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    dayLengths.push_back(game->clock->DayDuration);
    game->clock->SetDayTime(60);  // short days, lengthened by the upgrade as a full one is
    const float shortDay = game->clock->DayDuration;
    const PizzaJudgement paid = ServeTheFirstCustomer();
    ASSERT_GT(paid.price, 0);
    PickUpThePiles();
    GoOnToTheStore(WaitForTheSummary());
    EXPECT_EQ(progress->DaysPlayed(), day);
    if (day == 3) {
      EXPECT_GT(shortDay, 60) << "the bought level is in force";
      break;
    }
    StoreManager* store = game->storeManager;
    TapElement(store->_upgrades);
    h.Step();
    EXPECT_EQ(store->upgradesShown(), day == 2) << "the upgrades open from the second visit on";
    if (day == 2) {
      const int level = progress->GetUpgradeLevel(UpgradeType::LongDays);
      UpgradeButton* longDays = nullptr;
      size_t index = 0;
      for (; index < store->_upgradeButtons.size(); ++index)
        if (auto* b = dynamic_cast<UpgradeButton*>(store->_upgradeButtons[index].get());
            b && b->_upgradeType == UpgradeType::LongDays) {
          longDays = b;
          break;
        }
      ASSERT_NE(longDays, nullptr);
      for (int guard = 0; store->_upgradesScroll->currentPanel() < static_cast<int>(index / 4) && guard < 10; ++guard) {
        TapElement(store->_nextPageButton);
        h.StepSeconds(0.8);
      }
      TapElement(longDays->_buyButton);
      h.Step();
      ASSERT_EQ(progress->GetUpgradeLevel(UpgradeType::LongDays), level + 1) << "bought";
    }
    PlayTheNextDay();
  }
  ASSERT_EQ(dayLengths.size(), 3u);
  EXPECT_GT(dayLengths[2], dayLengths[1]) << "the third day is longer";
}

}  // namespace
}  // namespace forno_test
