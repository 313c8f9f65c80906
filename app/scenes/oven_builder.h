// The oven wall of the kitchen (the oven screen at world x 30): the four oven set-ups with their
// bars, flames, alarms and smoke, the oven selector that picks one, and the burn warnings at the
// edges of the other screens.
#pragma once

#include "engine/core/transform.h"

namespace Vorozedo {
class OvenSelector;
class OvenWarning;
}  // namespace Vorozedo

namespace oven_builder {

struct OvenWall {
  Vorozedo::OvenSelector* selector = nullptr;
  Vorozedo::OvenWarning* warning = nullptr;
};

// Builds the wall under SCREEN, the oven screen's root, from the shipped data/ovens.json.
OvenWall BuildOvenWall(engine::Transform* screen);

}  // namespace oven_builder
