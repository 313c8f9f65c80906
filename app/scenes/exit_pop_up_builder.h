// Builds the in-game exit: the round exit button in the page's top-right corner and the
// "leave the shop?" pop-up it opens.
#pragma once

#include "engine/core/transform.h"
#include "game/hud/exit_pop_up.h"
#include "game/shop_front/front_fade.h"
#include "shell/options_pop_up.h"

namespace exit_pop_up_builder {

// Put it after everything else on CANVAS, so the pop-up covers the game's interface.
Vorozedo::ExitPopUp* BuildExitPopUp(engine::Transform* canvas, Vorozedo::FrontFade* frontFade, OptionsPopUp* options);

}  // namespace exit_pop_up_builder
