// The navigation button that takes the kitchen back from the ovens to the worktable.
#pragma once

#include "game/hud/pop_button.h"

namespace Vorozedo {

class IngredientButtonHUD : public PopButton {};

}  // namespace Vorozedo
