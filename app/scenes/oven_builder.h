// The oven wall of the kitchen (the oven screen at world x 30): the four oven set-ups with their
// bars, flames, alarms and smoke, the oven selector that picks one, and the burn warnings at the
// edges of the other screens.
#pragma once

#include "engine/core/transform.h"
#include "game/core/game_types.h"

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

// The top of set-up TYPE's ovens (the highest collider's edge), in world units above the oven
// screen's centre: what stands at the screen's side must stay above it.
float OvensTop(Vorozedo::OvenType type);

}  // namespace oven_builder
