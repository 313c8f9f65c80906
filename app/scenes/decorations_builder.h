// The shop's decoration places on the front room's wall: the manager with the places read from
// their designer file, and one item per place showing its selected look.
#pragma once

#include "engine/core/transform.h"
#include "game/economy/decoration_manager.h"

namespace decorations_builder {

// Places the decorations on the delivery screen ROOT; the manager sits on its own object there.
Vorozedo::DecorationManager* BuildDecorations(engine::Transform* root);

}  // namespace decorations_builder
