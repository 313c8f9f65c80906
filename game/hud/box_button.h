// The navigation button that takes the kitchen on to the delivery screen, where the pizza is boxed.
#pragma once

#include "game/hud/pop_button.h"

namespace Vorozedo {

class BoxButton : public PopButton {};

}  // namespace Vorozedo
