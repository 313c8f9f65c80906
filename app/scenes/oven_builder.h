// The oven wall of the kitchen (the oven screen at world x 30): the four oven set-ups with their
// bars, flames, alarms and smoke, the oven selector that picks one, and the burn warnings at the
// edges of the other screens.
#pragma once

#include "engine/core/transform.h"
#include "game/ovens/oven_data.h"

namespace Vorozedo {
class OvenSelector;
class OvenWarning;
}  // namespace Vorozedo

namespace oven_scene {

struct OvenWall {
  Vorozedo::OvenSelector* selector = nullptr;
  Vorozedo::OvenWarning* warning = nullptr;
};

// Builds the wall under SCREEN, the oven screen's root.
OvenWall BuildOvenWall(engine::Transform* screen, const oven_data::Ovens& data = oven_data::Read());

}  // namespace oven_scene
