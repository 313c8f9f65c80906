// The navigation button that takes the kitchen from the counter to the worktable to make a
// dough. Its two positions are kept for the scene's layout; the sliding itself is the pop button's.
#pragma once

#include "game/hud/pop_button.h"

namespace Vorozedo {

class DoughButton : public PopButton {
 public:
  float _shownX = 0;
  float _hideX = 0;
};

}  // namespace Vorozedo
