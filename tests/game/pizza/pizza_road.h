// A pizza's road through the real kitchen, played with real pointer events only: the kitchen's
// navigation buttons, shaping the dough by the moves the arrows show, spreading and dropping
// what an order asks for, baking, and cutting in the box until the lid closes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/customers/client.h"
#include "game/economy/money_spawner.h"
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
#include "tests/game/customers/client_fixture.h"
#include "tests/game/pizza/dough_fixture.h"

namespace forno_test {

class PizzaRoadTest : public DoughTest {
 protected:
  void TapDrawer(Vorozedo::IngredientType type) {
    h.Tap(game->ingredientManager->ingredientShelf->Drawer(type)->transform()->position().xy(), kWorld);
  }
  // Waits for the navigation button to slide in, taps it and waits for the kitchen to arrive.
  void Navigate(Vorozedo::PopButton* button, Vorozedo::GameScreen to) {
    Vorozedo::ScreenManager* screens = game->screenManager;
    ASSERT_TRUE(h.StepUntil([button] { return button->isShown(); }, 2)) << button->name();
    TapElement(button);
    ASSERT_TRUE(h.StepUntil([screens, to] { return screens->GetCurrentScreen() == to && !screens->Locked; }, 2));
  }

  // Shapes the dough by the moves the arrows show, until it is ready for its toppings.
  void Shape() {
    for (int move = 0; move < 8 && pizza->State == Vorozedo::PizzaState::dough; ++move) Perform(ShownMove());
    ASSERT_TRUE(h.StepUntil([this] { return pizza->State == Vorozedo::PizzaState::ingredients; }, 3))
        << "the dough is shaped by the moves the arrows show";
  }
  // Rubs sauce and cheese on when asked, and drops PIECES pieces of each topping.
  void Top(bool sauce, bool cheese, const std::vector<Vorozedo::IngredientType>& toppings, int pieces) {
    const engine::Vector2 c = pizza->transform()->position().xy();
    const engine::Rect area = engine::Rect::MinMax(c - engine::Vector2{2, 2}, c + engine::Vector2{2, 2});
    if (sauce) {
      TapDrawer(Vorozedo::IngredientType::Sauce);
      h.Rub(area, kWorld);
    }
    if (cheese) {
      TapDrawer(Vorozedo::IngredientType::Cheese);
      h.Rub(area, kWorld);
    }
    // Pieces spread over the pizza, a little apart, each topping on its own ring of places.
    int ring = 0;
    for (Vorozedo::IngredientType type : toppings) {
      TapDrawer(type);
      const float radius = 0.6f + 0.55f * static_cast<float>(ring++ % 3);
      for (int i = 0; i < pieces; ++i) {
        const float a = (static_cast<float>(i) / static_cast<float>(pieces) + 0.13f * static_cast<float>(ring)) * 360;
        h.Tap(c + engine::Vector2{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)} * radius, kWorld);
      }
    }
  }
  // On the oven screen: from the table into the first free oven, and back out onto the table
  // once it is baked.
  void Bake() {
    const engine::Vector2 table = pizza->transform()->position().xy();
    Vorozedo::Oven* oven = game->ovenSelector->GetFirstFreeOven();
    ASSERT_NE(oven, nullptr);
    h.Drag({table, oven->_coll->transform()->position().xy() + oven->_coll->offset}, kWorld, 0.3);
    ASSERT_TRUE(h.StepUntil([this] { return pizza->GetToastLevel() != Vorozedo::ToastLevel::cruda; }, 12))
        << "baked in the oven";
    h.Drag({pizza->transform()->position().xy(), table}, kWorld, 0.3);
    h.StepSeconds(0.5);
    EXPECT_FALSE(pizza->isBurnt());
  }
  // Round to the counter, every line of the cut swiped across the pizza, until the closed box
  // can be handed over.
  void CutAndBox() {
    Navigate(game->screenManager->toBoxButton, Vorozedo::GameScreen::delivery);
    ASSERT_TRUE(h.StepUntil(
        [this] { return pizza->State == Vorozedo::PizzaState::cut && pizza->cutStation->activeSelf(); }, 2));
    auto* cutter = pizza->cutStation->GetComponent<Vorozedo::CutInputController>();
    ASSERT_NE(cutter, nullptr);
    bool ready = false;
    pizza->OnBox.Subscribe([&ready](Vorozedo::Pizza*) { ready = true; });
    const auto angles =
        cutting_data::LineAngles(cutter->settings.thresholds[static_cast<size_t>(cutter->currentCutType)]);
    const engine::Vector2 centre = cutter->transform()->position().xy();
    for (float a : angles) {
      const engine::Vector2 d{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)};
      h.Stroke(centre + d * 3.0f, centre - d * 3.0f, kWorld);
      h.StepSeconds(1.2);
    }
    EXPECT_EQ(cutter->cutLineCount(), static_cast<int>(angles.size()));
    EXPECT_EQ(pizza->State, Vorozedo::PizzaState::box);
    ASSERT_TRUE(h.StepUntil([&ready] { return ready; }, 2)) << "the closed box can be handed over";
    EXPECT_TRUE(game->DeliveryBox->closed());
    EXPECT_TRUE(game->DeliveryBox->draggable());
  }
  // Makes what CUSTOMER ordered (its order taken), hands the box over and waits for it to pay
  // onto the counter; what it paid.
  Vorozedo::PizzaJudgement ServeItsOrder(Vorozedo::Client* customer) {
    using Vorozedo::IngredientType;
    const Vorozedo::EnumMask order = customer->ingredientMask();
    std::vector<IngredientType> toppings;
    for (int t = static_cast<int>(IngredientType::Peperoni); t < static_cast<int>(IngredientType::Count); ++t)
      if (order.Get(t)) toppings.push_back(static_cast<IngredientType>(t));
    TakeDough();
    Shape();
    Top(order.Get(static_cast<int>(IngredientType::Sauce)), order.Get(static_cast<int>(IngredientType::Cheese)),
        toppings, game->satisfactionManager->settings._normalAmountMin);
    Navigate(game->screenManager->toOvenButton, Vorozedo::GameScreen::oven);
    Bake();
    CutAndBox();
    if (!game->DeliveryBox) {
      ADD_FAILURE() << "no box to hand over";
      return {};
    }
    const engine::Vector2 from = game->DeliveryBox->transform()->position().xy();
    h.Drag({from, (from + BodyOf(customer)) * 0.5f, BodyOf(customer)}, Space::World, 0.5);
    EXPECT_TRUE(h.StepUntil([this] { return game->moneySpawner->IsMoneySpawned(); }, 8)) << "it pays onto the counter";
    return customer->priceAndSatisfaction();
  }
};

}  // namespace forno_test
