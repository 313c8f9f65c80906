// A pizza's road through the kitchen, played with real pointer events only: from the counter
// to the worktable, a dough asked for and shaped, sauce, cheese and ham on, to the ovens and
// into one, out baked, round to the counter, cut and boxed, ready to hand over.
#include "tests/game/pizza/pizza_road.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace Vorozedo;

class PizzaRoad : public PizzaRoadTest {
 protected:
  void ToTheOvens();
};

TEST_F(PizzaRoad, FromTheDoughButtonToTheOvenScreenWithGesturesOnly) { ToTheOvens(); }

TEST_F(PizzaRoad, FromTheOvensToAClosedBoxReadyToHandOverWithGesturesOnly) {
  ToTheOvens();
  Bake();
  CutAndBox();
}

void PizzaRoad::ToTheOvens() {
  Spawn(2);  // three moves with the rolls upgrade at level 2
  const float moneyAtStart = ProgressManager::Instance()->Money();
  EXPECT_FLOAT_EQ(game->totalMoney(), moneyAtStart - game->ingredientManager->settings.doughPrice);

  for (int move = 0; move < 3 && pizza->State == PizzaState::dough; ++move) Perform(ShownMove());
  ASSERT_TRUE(h.StepUntil([this] { return pizza->State == PizzaState::ingredients; }, 3))
      << "the dough is shaped by the moves the arrows show";

  Top(true, true, {IngredientType::Ham}, 3);
  IngredientInputController* toppings = pizza->ingredientInputController;
  ASSERT_NE(toppings, nullptr);
  EXPECT_FLOAT_EQ(toppings->SauceSpreadable->GetProgress(), 1);
  EXPECT_FLOAT_EQ(toppings->CheeseSpreadable->GetProgress(), 1);
  EXPECT_EQ(toppings->AmountOf(IngredientType::Ham), 3);
  EXPECT_LT(game->totalMoney(), moneyAtStart - game->ingredientManager->settings.doughPrice) << "every portion is paid";

  Navigate(game->screenManager->toOvenButton, GameScreen::oven);
  EXPECT_EQ(pizza->State, PizzaState::oven);
  EXPECT_FLOAT_EQ(game->mainCamera->transform()->position().x, 2 * ScreenManager::SCREEN_PIVOT_DIST_X);
  EXPECT_EQ(pizza->transform()->parent(), game->mainCamera->transform()) << "the pizza came along";
  EXPECT_EQ(game->ingredientManager->selectedIngredient, IngredientType::None) << "the open drawer closed";
}

}  // namespace
}  // namespace forno_test
