// One whole customer, played with real pointer events only: it comes in and is tapped, its
// order is made as ordered, baked, cut and boxed, and the box is carried onto it; it judges the
// pizza, pays and leaves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/pizza/pizza_road.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(PizzaRoadTest, ACustomerIsServedWhatItOrderedAndPaysWithGesturesOnly) {
  // Every ingredient unlocked, so that the order carries toppings from the whole shelf.
  engine::PlayerPrefs::SetString(ProgressManager::INGREDIENTS_SAVE_KEY, "1111111111");
  OpenShop(2);  // three moves to shape the dough with the rolls upgrade at level 2
  Client* customer = game->clientManager->GetClient(0);
  ASSERT_TRUE(h.StepUntil([customer] { return customer->clickable(); }, 6)) << "the day's first customer comes in";
  TapCustomer(h, customer);
  ASSERT_TRUE(customer->Attended());
  ASSERT_TRUE(h.StepUntil([customer] { return !customer->shownBubble(); }, 4));
  ASSERT_TRUE(game->orderManager->order->IsActive()) << "the order is on the paper";

  const EnumMask order = customer->ingredientMask();
  std::vector<IngredientType> toppings;
  for (int t = static_cast<int>(IngredientType::Peperoni); t < static_cast<int>(IngredientType::Count); ++t)
    if (order.Get(t)) toppings.push_back(static_cast<IngredientType>(t));
  ASSERT_EQ(static_cast<int>(toppings.size()), customer->ingredientCount());

  TakeDough();
  Shape();
  Top(order.Get(static_cast<int>(IngredientType::Sauce)), order.Get(static_cast<int>(IngredientType::Cheese)), toppings,
      game->satisfactionManager->settings._normalAmountMin);
  for (IngredientType t : toppings)
    EXPECT_EQ(pizza->ingredientInputController->AmountOf(t), game->satisfactionManager->settings._normalAmountMin);
  Navigate(game->screenManager->toOvenButton, GameScreen::oven);
  Bake();
  CutAndBox();

  ASSERT_TRUE(customer->Attended()) << "still waiting for its pizza";
  const engine::Vector2 from = game->DeliveryBox->transform()->position().xy();
  h.Drag({from, (from + BodyOf(customer)) * 0.5f, BodyOf(customer)}, Space::World, 0.5);
  EXPECT_FALSE(game->DeliveryBox) << "handed over";
  EXPECT_FALSE(customer->_clientOutline->enabled()) << "the highlight goes with the box";
  const PizzaJudgement judged = customer->priceAndSatisfaction();
  EXPECT_TRUE(judged.losses.empty()) << "made as ordered";
  EXPECT_FLOAT_EQ(judged.satisfaction, judged.satisfactionOnArrival) << "only the wait before the tap counted";
  EXPECT_EQ(customer->numStars(), 5);
  EXPECT_EQ(game->pizzasToday(), 1);
  EXPECT_EQ(ProgressManager::Instance()->TotalPizzas, 1);

  ASSERT_TRUE(h.StepUntil([customer] { return !customer->gameObject()->activeSelf(); }, 8)) << "it pays and leaves";
  EXPECT_GT(judged.price, 0);
  EXPECT_GT(judged.tip, 0);
  EXPECT_FLOAT_EQ(game->paymentMoney(), judged.price);
  EXPECT_FLOAT_EQ(game->tipMoney(), judged.tip);
  EXPECT_EQ(customer->character()->ratesString().back(), '5');
  EXPECT_FALSE(game->orderManager->order->IsActive()) << "the paper is cleared";
}

}  // namespace
}  // namespace forno_test
