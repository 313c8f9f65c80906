// A pizza's road through the kitchen, played with real pointer events only: from the counter
// to the worktable, a dough asked for and shaped, sauce, cheese and ham on, then to the ovens.
#include <gtest/gtest.h>

#include "game/core/screen_manager.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza_spreadable.h"
#include "tests/game/pizza/dough_fixture.h"

namespace Vorozedo {
namespace {

using engine::Rect;
using engine::Vector2;

class PizzaRoadTest : public DoughTest {
 protected:
  void TapDrawer(IngredientType type) {
    h.Tap(game->ingredientManager->ingredientShelf->Drawer(type)->transform()->position().xy(), kWorld);
  }
};

TEST_F(PizzaRoadTest, FromTheDoughButtonToTheOvenScreenWithGesturesOnly) {
  Spawn(2);  // three moves with the rolls upgrade at level 2
  const float moneyAtStart = ProgressManager::Instance()->Money();
  EXPECT_FLOAT_EQ(game->totalMoney(), moneyAtStart - game->ingredientManager->DoughPrice);

  for (int move = 0; move < 3 && pizza->State == PizzaState::dough; ++move) Perform(ShownMove());
  ASSERT_TRUE(h.StepUntil([this] { return pizza->State == PizzaState::ingredients; }, 3))
      << "the dough is shaped by the moves the arrows show";

  const Vector2 c = pizza->transform()->position().xy();
  const Rect area = Rect::MinMax(c - Vector2{2, 2}, c + Vector2{2, 2});
  TapDrawer(IngredientType::Sauce);
  h.Rub(area, kWorld);
  TapDrawer(IngredientType::Cheese);
  h.Rub(area, kWorld);
  TapDrawer(IngredientType::Ham);
  for (Vector2 at : {Vector2{-1, 1}, Vector2{1, 0}, Vector2{0, -1}}) h.Tap(c + at, kWorld);

  IngredientInputController* toppings = pizza->ingredientInputController;
  ASSERT_NE(toppings, nullptr);
  EXPECT_FLOAT_EQ(toppings->SauceSpreadable->GetProgress(), 1);
  EXPECT_FLOAT_EQ(toppings->CheeseSpreadable->GetProgress(), 1);
  EXPECT_EQ(toppings->AmountOf(IngredientType::Ham), 3);
  EXPECT_LT(game->totalMoney(), moneyAtStart - game->ingredientManager->DoughPrice) << "every portion is paid";

  ScreenManager* screens = game->screenManager;
  ASSERT_TRUE(h.StepUntil([screens] { return screens->toOvenButton->isShown(); }, 2)) << "a topping offers the ovens";
  TapElement(screens->toOvenButton);
  ASSERT_TRUE(h.StepUntil([screens] { return screens->GetCurrentScreen() == GameScreen::oven && !screens->Locked; }, 2));
  EXPECT_EQ(pizza->State, PizzaState::oven);
  EXPECT_FLOAT_EQ(game->mainCamera->transform()->position().x, 2 * ScreenManager::SCREEN_PIVOT_DIST_X);
  EXPECT_EQ(pizza->transform()->parent(), game->mainCamera->transform()) << "the pizza came along";
  EXPECT_EQ(game->ingredientManager->selectedIngredient, IngredientType::None) << "the open drawer closed";
}

}  // namespace
}  // namespace Vorozedo
