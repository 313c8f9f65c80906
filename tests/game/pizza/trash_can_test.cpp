#include "game/pizza/trash_can.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/hud/pop_button.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "tests/game/pizza/kitchen_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class TrashCanTest : public ::testing::Test {
 protected:
  Harness h;
  KitchenStation station{h};
  int toshed = 0;

  void Watch(Pizza* pizza) {
    pizza->OnTosh.Subscribe([this](Pizza*) { ++toshed; });
  }
  // Throws the pizza away and lets the throw and the move to the table end.
  void Throw() {
    station.TapTrashCan();
    h.StepSeconds(0.7);
  }
};

struct Stage {
  const char* name;
  std::function<Pizza*(KitchenStation&)> reach;
};

class TrashStageTest : public TrashCanTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(TrashStageTest, TheCanThrowsThePizzaAwayAndSendsTheKitchenToTheTable) {
  Pizza* pizza = GetParam().reach(station);
  Watch(pizza);
  ASSERT_TRUE(station.trashCan()->isShown());
  Throw();
  EXPECT_EQ(toshed, 1);
  EXPECT_EQ(station.pizza(), nullptr);
  EXPECT_EQ(station.box(), nullptr);
  EXPECT_EQ(station.screens()->GetCurrentScreen(), GameScreen::ingredients);
  EXPECT_FALSE(station.trashCan()->isShown());
  EXPECT_TRUE(h.log().Contains("Sound trash"));
}

INSTANTIATE_TEST_SUITE_P(Stages, TrashStageTest,
                         ::testing::Values(Stage{"ingredients", [](KitchenStation& s) { return s.PizzaOnTable(); }},
                                           Stage{"oven", [](KitchenStation& s) { return s.PizzaAtOvens(); }},
                                           Stage{"cut", [](KitchenStation& s) { return s.PizzaInBox(CutType::cut6); }},
                                           Stage{"box",
                                                 [](KitchenStation& s) { return s.PizzaClosed(CutType::cut4); }}),
                         [](const ::testing::TestParamInfo<Stage>& stage) { return std::string(stage.param.name); });

TEST_F(TrashCanTest, ThrowingAwayOnTheTableClosesTheOpenDrawerAndHidesTheWayToTheOvens) {
  station.PizzaOnTable();
  IngredientManager* ingredients = station.game()->ingredientManager.get();
  IngredientDrawer* sauce = ingredients->ingredientShelf->Drawer(IngredientType::Sauce);
  h.Tap(sauce->transform()->position().xy(), Space::World);
  ASSERT_EQ(ingredients->selectedIngredient, IngredientType::Sauce);
  station.screens()->toOvenButton->Show();
  h.StepSeconds(0.5);
  ASSERT_TRUE(station.screens()->toOvenButton->isShown());

  Throw();
  EXPECT_EQ(ingredients->selectedIngredient, IngredientType::None);
  EXPECT_FALSE(sauce->isOpen());
  EXPECT_FALSE(station.screens()->toOvenButton->isShown());
}

TEST_F(TrashCanTest, ASecondTapDuringTheThrowIsIgnored) {
  Watch(station.PizzaOnTable());
  station.TapTrashCan();
  EXPECT_TRUE(station.trashCan()->throwing());
  station.TapTrashCan();
  h.StepSeconds(0.7);
  EXPECT_EQ(toshed, 1);
  EXPECT_EQ(h.log().Count("Sound trash"), 1);
}

TEST_F(TrashCanTest, AHiddenCanTakesNoTap) {
  Pizza* pizza = station.PizzaOnTable();
  station.trashCan()->Hide();
  h.StepSeconds(0.3);
  station.TapTrashCan();
  h.StepSeconds(0.7);
  EXPECT_EQ(station.pizza(), pizza);
  EXPECT_EQ(pizza->State, PizzaState::ingredients);
}

}  // namespace
}  // namespace forno_test
