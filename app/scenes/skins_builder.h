// The cook's skins: the long-lived skin manager with its skins read and their pictures made
// ready, and the cook's rig handed to the component that dresses it.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/economy/player_visuals.h"

namespace skins_builder {

// Creates the skin manager's object unless an earlier scene did; it survives scene loads.
void AddSkinManager();
// Dresses the rig's BODY and arms in the worn skin, now and whenever it changes.
Vorozedo::PlayerVisuals* AddPlayerVisuals(engine::GameObject* cook, engine::SpriteRenderer* body,
                                          engine::SpriteRenderer* leftArm, engine::SpriteRenderer* rightArm);

}  // namespace skins_builder
