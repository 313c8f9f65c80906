// The kitchen's trash can on the interface: the can that takes taps and its hinged lid.
#pragma once

#include "engine/core/transform.h"

namespace Vorozedo {
class TrashCan;
}

namespace trash_can_builder {

// The can in the lower right of PAGE (a 1080 x 1920 page), hidden until the game shows it.
Vorozedo::TrashCan* BuildTrashCan(engine::Transform* page);

}  // namespace trash_can_builder
