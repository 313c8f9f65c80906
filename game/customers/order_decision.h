// What a customer orders when it comes in: the ingredients on its pizza, chosen from the
// character's preferred and unlocked ones within the order-size limits of the game's stage.
#pragma once

#include "game/core/game_types.h"
#include "game/core/progress_variables.h"

namespace Vorozedo {

class CharacterData;

struct PizzaOrder {
  // The ordered ingredients, bit i for IngredientType i.
  EnumMask mask;
  // The ordered toppings; sauce and cheese are not counted.
  int toppingCount = 0;
};

// The tutorial customer orders sauce, cheese and ham; any other customer draws its order from
// its character with the progress store's current order limits.
PizzaOrder DecidePizza(const CharacterData& character, bool tutorial);

// The draw itself, over the character's mask of PREFERENCES (sauce and cheese included) and
// their number PREFERENCE_COUNT: k toppings, k uniform in [min(Min, n), min(Max, n)], picked
// at random among the preferred ones, with sauce and cheese whenever they are preferred.
PizzaOrder DecidePizza(EnumMask preferences, int preferenceCount, const ProgressVariables& limits);

// The tutorial's fixed order.
PizzaOrder TutorialOrder();

}  // namespace Vorozedo
