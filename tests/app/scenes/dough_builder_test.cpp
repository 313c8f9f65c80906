// The dough a player gets from the game scene, shaped with real strokes and circles read off
// the arrows shown, and the layers the template stacks on the pizza.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/pizza/dough_data.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza_spreadable.h"
#include "tests/game/pizza/dough_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using M = DoughMovements;

// A first day: the pizza tutorial is still to do, so the designer's fixed sequence is asked for.
TEST_F(DoughTest, AFirstDoughIsShapedMoveByMoveFromTheArrowsUntilTheIngredients) {
  engine::PlayerPrefs::DeleteKey(TutorialManager::PP_tutorialType);
  LoadAndOpen();
  // The kitchen wired as the tutorial leaves it, with the tutorial's bit still unset.
  game->SubscribeToEventsAfterTutorial();
  AskForDough();
  pizza = game->activePizza;
  ASSERT_NE(pizza, nullptr);
  dough = pizza->doughInputController;
  ASSERT_TRUE(h.StepUntil([this] { return pizza->landed(); }, 2));
  h.StepSeconds(0.6);

  const std::vector<M> fixed = dough_data::Read().input.fixedSequence;
  std::vector<M> shown;
  while (pizza->State == PizzaState::dough && shown.size() < 12) {
    ASSERT_TRUE(dough->ribbon->shows(DoughArrowRibbon::kCurrent));
    shown.push_back(ShownMove());
    Perform(shown.back());
    EXPECT_EQ(dough->currentMovementSequenceIndex(), static_cast<int>(shown.size())) << "each gesture makes its move";
  }
  h.StepSeconds(0.5);
  EXPECT_EQ(shown, fixed);
  EXPECT_EQ(pizza->State, PizzaState::ingredients);
  EXPECT_FLOAT_EQ(dough->FailRate(), 0);
  EXPECT_TRUE(h.log().Contains("mov_completed=" + std::string(DoughMovementName(fixed.back()))));
  EXPECT_TRUE(h.log().Contains("Sound woohoo"));
  EXPECT_TRUE(pizza->_rend->enabled());
}

TEST_F(DoughTest, TheBurnCoversEveryPieceAndTheBrowningLiesUnderThem) {
  Spawn();
  const IngredientInputController* toppings = pizza->ingredientInputController;
  ASSERT_NE(toppings, nullptr);
  const int firstPiece = toppings->settings.ingredientLayerOrder;
  const int lastPiece = firstPiece + toppings->settings.maxIngredientAmount;
  EXPECT_GT(pizza->_burnt->sortingOrder, lastPiece);
  EXPECT_LT(pizza->_toastedDough->sortingOrder, firstPiece);
  EXPECT_LT(pizza->_toastedCheese->sortingOrder, firstPiece);
  EXPECT_GT(
      pizza->_toastedCheese->sortingOrder,
      toppings->CheeseSpreadable->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder);
}

}  // namespace
}  // namespace forno_test
