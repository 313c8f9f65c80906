// What the kitchen knows about one ingredient: its pictures and the price of one portion (a
// topping piece or a spread patch).
#pragma once

#include "engine/art/sprite.h"

namespace Vorozedo {

struct IngredientVariables {
  // Icon in the order bubble.
  engine::Sprite orderSprite;
  // Picture shown when a level-up unlocks the ingredient.
  engine::Sprite giftRewardSprite;
  // One placed piece; empty for the spread ingredients.
  engine::Sprite sprite;
  float price = 0;
};

}  // namespace Vorozedo
