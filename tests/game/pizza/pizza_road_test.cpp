// A pizza's road through the kitchen, played with real pointer events only: from the counter
// to the worktable, a dough asked for and shaped, sauce, cheese and ham on, to the ovens and
// into one, out baked, round to the counter, cut and boxed, ready to hand over.
#include <gtest/gtest.h>

#include <cmath>

#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/cut_input_controller.h"
#include "game/pizza/cutting_data.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza_spreadable.h"
#include "tests/game/pizza/dough_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Rect;
using engine::Vector2;

class PizzaRoadTest : public forno_test::DoughTest {
 protected:
  void TapDrawer(IngredientType type) {
    h.Tap(game->ingredientManager->ingredientShelf->Drawer(type)->transform()->position().xy(), kWorld);
  }
  void ToTheOvens();
  // Waits for the navigation button to slide in, taps it and waits for the kitchen to arrive.
  void Navigate(PopButton* button, GameScreen to) {
    ScreenManager* screens = game->screenManager;
    ASSERT_TRUE(h.StepUntil([button] { return button->isShown(); }, 2)) << button->name();
    TapElement(button);
    ASSERT_TRUE(h.StepUntil([screens, to] { return screens->GetCurrentScreen() == to && !screens->Locked; }, 2));
  }
};

TEST_F(PizzaRoadTest, FromTheDoughButtonToTheOvenScreenWithGesturesOnly) { ToTheOvens(); }

TEST_F(PizzaRoadTest, FromTheOvensToAClosedBoxReadyToHandOverWithGesturesOnly) {
  ToTheOvens();
  const Vector2 table = pizza->transform()->position().xy();
  Oven* oven = game->ovenSelector->GetFirstFreeOven();
  ASSERT_NE(oven, nullptr);
  h.Drag({table, oven->_coll->transform()->position().xy() + oven->_coll->offset}, kWorld, 0.3);
  ASSERT_TRUE(h.StepUntil([this] { return pizza->GetToastLevel() != ToastLevel::cruda; }, 12)) << "baked in the oven";
  h.Drag({pizza->transform()->position().xy(), table}, kWorld, 0.3);
  h.StepSeconds(0.5);
  EXPECT_FALSE(pizza->isBurnt());

  Navigate(game->screenManager->toBoxButton, GameScreen::delivery);
  ASSERT_TRUE(h.StepUntil([this] { return pizza->State == PizzaState::cut && pizza->cutStation->activeSelf(); }, 2));
  auto* cutter = pizza->cutStation->GetComponent<CutInputController>();
  ASSERT_NE(cutter, nullptr);
  bool ready = false;
  pizza->OnBox.Subscribe([&ready](Pizza*) { ready = true; });

  // Every line of the pattern, swiped from beside the pizza across to the other side.
  const auto angles =
      cutting_data::LineAngles(cutter->settings.thresholds[static_cast<size_t>(cutter->currentCutType)]);
  const Vector2 centre = cutter->transform()->position().xy();
  for (float a : angles) {
    const Vector2 d{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)};
    h.Stroke(centre + d * 3.0f, centre - d * 3.0f, kWorld);
    h.StepSeconds(1.2);
  }
  EXPECT_EQ(cutter->cutLineCount(), static_cast<int>(angles.size()));
  EXPECT_EQ(pizza->State, PizzaState::box);
  ASSERT_TRUE(h.StepUntil([&ready] { return ready; }, 2)) << "the closed box can be handed over";
  EXPECT_TRUE(game->DeliveryBox->closed());
  EXPECT_TRUE(game->DeliveryBox->draggable());
}

void PizzaRoadTest::ToTheOvens() {
  Spawn(2);  // three moves with the rolls upgrade at level 2
  const float moneyAtStart = ProgressManager::Instance()->Money();
  EXPECT_FLOAT_EQ(game->totalMoney(), moneyAtStart - game->ingredientManager->settings.doughPrice);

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
  EXPECT_LT(game->totalMoney(), moneyAtStart - game->ingredientManager->settings.doughPrice) << "every portion is paid";

  Navigate(game->screenManager->toOvenButton, GameScreen::oven);
  EXPECT_EQ(pizza->State, PizzaState::oven);
  EXPECT_FLOAT_EQ(game->mainCamera->transform()->position().x, 2 * ScreenManager::SCREEN_PIVOT_DIST_X);
  EXPECT_EQ(pizza->transform()->parent(), game->mainCamera->transform()) << "the pizza came along";
  EXPECT_EQ(game->ingredientManager->selectedIngredient, IngredientType::None) << "the open drawer closed";
}

}  // namespace
}  // namespace forno_test
