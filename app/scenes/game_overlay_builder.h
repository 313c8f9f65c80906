// The game scene's top interface layer: the exit button and its pop-up, the store's next-day
// button and, over everything, the front fade that leaves the scene.
#pragma once

#include "game/hud/exit_pop_up.h"
#include "game/hud/play_again_button.h"
#include "game/shop_front/front_fade.h"
#include "shell/options_pop_up.h"

namespace game_overlay_builder {

struct Overlay {
  Vorozedo::FrontFade* frontFade = nullptr;
  Vorozedo::ExitPopUp* exitPopUp = nullptr;
  // Hidden until the store pops it up.
  Vorozedo::PlayAgainButton* playAgain = nullptr;
};

Overlay BuildGameOverlay(OptionsPopUp* options);

}  // namespace game_overlay_builder
