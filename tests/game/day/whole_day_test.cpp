// One whole short day, played with real pointer events only: a customer is served and pays,
// its money is tapped up from the counter, the clock runs out, the summary shows the day's
// figures, its net reaches the store once, and the next day starts with the stored money.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/progress_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/order_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/store_manager.h"
#include "game/hud/play_again_button.h"
#include "shell/pop_up_rate.h"
#include "shell/text_shake_tween.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/economy/money_fixture.h"
#include "tests/game/pizza/pizza_road.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(PizzaRoadTest, AWholeDayIsPlayedPaidPickedUpSummedUpAndStoredOnce) {
  OpenShop(2);
  game->clock->SetDayTime(90);  // a short day
  ProgressManager* progress = ProgressManager::Instance();
  const float stored = progress->Money();

  Client* customer = game->clientManager->GetClient(0);
  ASSERT_TRUE(h.StepUntil([customer] { return customer->clickable(); }, 6));
  TapCustomer(h, customer);
  ASSERT_TRUE(h.StepUntil([customer] { return !customer->shownBubble(); }, 4));
  const EnumMask order = customer->ingredientMask();
  std::vector<IngredientType> toppings;
  for (int t = static_cast<int>(IngredientType::Peperoni); t < static_cast<int>(IngredientType::Count); ++t)
    if (order.Get(t)) toppings.push_back(static_cast<IngredientType>(t));
  TakeDough();
  Shape();
  Top(order.Get(static_cast<int>(IngredientType::Sauce)), order.Get(static_cast<int>(IngredientType::Cheese)), toppings,
      game->satisfactionManager->settings._normalAmountMin);
  Navigate(game->screenManager->toOvenButton, GameScreen::oven);
  Bake();
  CutAndBox();
  const engine::Vector2 from = game->DeliveryBox->transform()->position().xy();
  h.Drag({from, (from + BodyOf(customer)) * 0.5f, BodyOf(customer)}, Space::World, 0.5);
  ASSERT_TRUE(h.StepUntil([this] { return game->moneySpawner->IsMoneySpawned(); }, 8)) << "it pays onto the counter";
  const PizzaJudgement paid = customer->priceAndSatisfaction();
  const float spent = game->moneySpent();
  ASSERT_GT(paid.price, 0);

  // The player taps the piles up; the display follows, the accounts do not move.
  const float accounts = game->totalMoney();
  for (int taps = 0; game->moneySpawner->IsMoneySpawned() && taps < 40; ++taps) {
    for (const auto& pile : game->moneySpawner->_piles)
      if (pile->gameObject()->activeSelf() && pile->_collider->enabled()) {
        h.Tap(PileTapPoint(*pile), Space::World);
        break;
      }
    h.StepSeconds(0.3);
  }
  EXPECT_FALSE(game->moneySpawner->IsMoneySpawned()) << "every pile picked up";
  EXPECT_FLOAT_EQ(game->totalMoney(), accounts);
  EXPECT_FLOAT_EQ(game->visualMoney(), accounts);

  // The clock runs out and the summary adds the day up.
  DayGlosary* summary = game->daySummary;
  ASSERT_TRUE(h.StepUntil([summary] { return summary->figuresIn() && summary->_group->interactable; },
                          game->clock->TimeLeft() + 15));
  h.StepSeconds(2);
  const float net = paid.price + paid.tip - spent;
  EXPECT_EQ(summary->_profitText->text(), DayGlosary::Money(paid.price + paid.tip));
  EXPECT_EQ(summary->_expensesText->text(), DayGlosary::Money(spent));
  EXPECT_EQ(summary->_totalMoneyText->text(), DayGlosary::Net(net));
  EXPECT_FLOAT_EQ(progress->Money(), stored + net);

  TapElement(summary->_continueButton);
  TapElement(summary->_continueButton);
  // The day's review goes onto the level panel; a level-up's gift waits for its tap.
  auto* gift = h.Find<LevelUpGift>();
  ASSERT_TRUE(h.StepUntil(
      [this, gift] {
        return game->storeManager->isOpen() || game->ratePopUp->shown || (gift && gift->readyToBeOpened());
      },
      20));
  if (gift && gift->readyToBeOpened()) TapElement(gift->_box);
  ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen() || game->ratePopUp->shown; }, 10));
  EXPECT_FLOAT_EQ(progress->Money(), stored + net) << "paid once";
  // The first finished day asks for a rating on the way into the store; then the store's continue.
  if (game->ratePopUp->shown) game->ratePopUp->Back();
  ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->_group->interactable; }, 3));
  TapElement(game->storeManager->_nextButton);

  auto* nextDay = h.Find<PlayAgainButton>();
  ASSERT_TRUE(h.StepUntil([nextDay] { return nextDay->_button->transform()->localScale().x == 1; }, 2));
  TapElement(nextDay->_button);
  ASSERT_TRUE(h.StepUntil(
      [] {
        GameManager* next = GameManager::Instance();
        return next && next->daySummary && !next->daySummary->figuresIn() && next->doorOpening &&
               next->doorOpening->opened();
      },
      10));
  EXPECT_EQ(GameManager::Instance()->moneyText->text(), GameManager::FormatMoney(stored + net));
  EXPECT_EQ(progress->DaysPlayed(), 1);
}

}  // namespace
}  // namespace forno_test
