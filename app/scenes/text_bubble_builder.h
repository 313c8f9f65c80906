// Builds a speech bubble in the world: the bubble, its text and an OK mark to tap, all
// transparent until the bubble pops.
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/hud/text_bubble.h"

namespace text_bubble_builder {

// The bubble's tail points at AT (world units); it is drawn in SORTING_LAYER.
Vorozedo::TextBubble* BuildTextBubble(engine::Transform* parent, engine::Vector3 at, const char* sortingLayer);

}  // namespace text_bubble_builder
