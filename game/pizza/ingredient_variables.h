// The pictures the kitchen shows of one ingredient.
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
};

}  // namespace Vorozedo
