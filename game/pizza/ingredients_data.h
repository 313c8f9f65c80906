// The designer's values for the ingredients station (content/data/ingredients.json): prices,
// the dough price, the piece rules, the spread layers' patch layouts and the drawers' look
// and feel. Read and checked; every value has its one default in the struct that holds it.
#pragma once

#include <string>

#include "game/core/game_types.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/pizza_spreadable.h"

namespace ingredients_data {

struct IngredientsData {
  Vorozedo::IngredientManager::Settings manager;
  Vorozedo::IngredientDrawer::Settings drawers;
  Vorozedo::IngredientInputController::Settings pieces;
  Vorozedo::PizzaSpreadable::Settings sauce;
  Vorozedo::PizzaSpreadable::Settings cheese{.patchRadius = 0.6f,
                                             .rings = {{0, 1, 0}, {0.72f, 7, 25}, {1.45f, 13, 0}, {2.15f, 19, 12}}};
};

// The ingredient's name as the data file spells it ("Sauce", "Peperoni", ...).
const char* IngredientName(Vorozedo::IngredientType type);
// data/ingredients.json.
IngredientsData Read();
// The same from a file at PATH, named NAME in messages.
IngredientsData ReadFile(const std::string& path, const std::string& name);

}  // namespace ingredients_data
