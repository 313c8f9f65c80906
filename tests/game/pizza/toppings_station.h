// The real game scene with the shop open and the kitchen at the worktable, to test the
// ingredients station on. Tests drive it with real pointer events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "game/core/game_manager.h"
#include "game/core/game_types.h"
#include "game/customers/satisfaction_manager.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"
#include "tests/support/harness.h"

namespace forno_test {

class ToppingsStation {
 public:
  // The stored ingredient string of the progress store, or empty for a first start.
  explicit ToppingsStation(Harness& h, const std::string& storedIngredients = {});

  Vorozedo::GameManager* game() const { return Vorozedo::GameManager::Instance(); }
  Vorozedo::IngredientManager* ingredients() const { return game()->ingredientManager.get(); }
  Vorozedo::SatisfactionManager* satisfaction() const { return game()->satisfactionManager.get(); }
  Vorozedo::IngredientDrawer* Drawer(Vorozedo::IngredientType type) const;

  // A new dough, landed and shaped: the pizza is in its ingredients stage.
  Vorozedo::Pizza* PizzaInIngredients();
  Vorozedo::IngredientInputController* toppings() const;

  void TapDrawer(Vorozedo::IngredientType type);
  engine::Vector2 pizzaCentre() const;
  // A square on the pizza, HALF units each side of its centre: rubbed row by row it passes
  // near every patch, and its corners stay on the pizza so a rub starts on it.
  engine::Rect pizzaArea(float half = 2.0f) const;

 private:
  Harness& h_;
  Vorozedo::Pizza* pizza_ = nullptr;
};

// A test on a shaped pizza on the station, counting its placements.
class ToppingsOnAPizza : public ::testing::Test {
 protected:
  void SetUp() override {
    toppings->OnPlaceIngredient.Subscribe([this](Vorozedo::IngredientInputController*) { ++placements; });
  }
  float Price(Vorozedo::IngredientType type) const { return station.ingredients()->Price(type); }
  float spent() const { return station.game()->moneySpent(); }

  Harness h;
  ToppingsStation station{h};
  Vorozedo::Pizza* pizza = station.PizzaInIngredients();
  Vorozedo::IngredientInputController* toppings = station.toppings();
  int placements = 0;
};

}  // namespace forno_test
