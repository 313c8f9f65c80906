// Builds the store's "next day" button near the bottom of the page, hidden until the store
// pops it up.
#pragma once

#include "engine/core/transform.h"
#include "game/hud/play_again_button.h"
#include "game/shop_front/front_fade.h"

namespace play_again_button_builder {

Vorozedo::PlayAgainButton* BuildPlayAgainButton(engine::Transform* canvas, Vorozedo::FrontFade* frontFade);

}  // namespace play_again_button_builder
