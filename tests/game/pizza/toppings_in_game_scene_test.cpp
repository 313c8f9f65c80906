// The ingredients station in the real game scene, played with real pointer events.
#include <gtest/gtest.h>

#include "game/kitchen/screen_manager.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Rect;
using engine::Vector2;

class ToppingsInGameSceneTest : public GameSceneTest {
 protected:
  // A shaped pizza on the worktable, the camera over it.
  Pizza* PizzaOnTheWorktable() {
    game->mainCamera->transform()->SetPosition({ScreenManager::SCREEN_PIVOT_DIST_X, 0, -10});
    game->SpawnDough();
    Pizza* pizza = game->activePizza.get();
    EXPECT_TRUE(h.StepUntil([pizza] { return pizza->landed(); }, 2));
    pizza->EndDough();
    EXPECT_TRUE(h.StepUntil([pizza] { return pizza->State == PizzaState::ingredients; }, 3));
    return pizza;
  }
  void TapDrawer(IngredientType type) {
    h.Tap(game->ingredientManager->ingredientShelf->Drawer(type)->transform()->position().xy(), Space::World);
  }
  float Price(IngredientType type) const { return game->ingredientManager->Price(type); }
};

TEST_F(ToppingsInGameSceneTest, SauceThenCheeseThenHamAreEachPaidForPortionByPortion) {
  LoadAndOpen();
  Pizza* pizza = PizzaOnTheWorktable();
  IngredientInputController* toppings = pizza->ingredientInputController.get();
  ASSERT_NE(toppings, nullptr);
  const float held = game->totalMoney();
  const float spentOnDough = game->moneySpent();
  const Vector2 c = pizza->transform()->position().xy();
  const Rect area = Rect::MinMax(c - Vector2{2, 2}, c + Vector2{2, 2});

  TapDrawer(IngredientType::Sauce);
  h.Rub(area, Space::World);
  TapDrawer(IngredientType::Cheese);
  h.Rub(area, Space::World);
  TapDrawer(IngredientType::Ham);
  for (Vector2 at : {Vector2{-1, 1}, Vector2{1, 1}, Vector2{0, 0}, Vector2{-1, -1}, Vector2{1, -1}})
    h.Tap(c + at, Space::World);

  const PizzaSpreadable& sauce = *toppings->SauceSpreadable;
  const PizzaSpreadable& cheese = *toppings->CheeseSpreadable;
  EXPECT_FLOAT_EQ(sauce.GetProgress(), 1);
  EXPECT_FLOAT_EQ(cheese.GetProgress(), 1);
  EXPECT_EQ(toppings->AmountOf(IngredientType::Ham), 5);
  const float portions = static_cast<float>(sauce.MaskCount()) * Price(IngredientType::Sauce) +
                         static_cast<float>(cheese.MaskCount()) * Price(IngredientType::Cheese) +
                         5 * Price(IngredientType::Ham);
  EXPECT_NEAR(game->moneySpent() - spentOnDough, portions, 1e-3);
  EXPECT_NEAR(held - game->totalMoney(), portions, 1e-3);
  EXPECT_NEAR(game->visualMoney(), game->totalMoney(), 1e-3);
}

}  // namespace
}  // namespace forno_test
