// The navigation button that takes the kitchen on from the worktable to the ovens.
#pragma once

#include "game/hud/pop_button.h"

namespace Vorozedo {

class OvenButton : public PopButton {};

}  // namespace Vorozedo
