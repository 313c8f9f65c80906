// The path a finger took between two pointer events. Phones deliver few samples for a fast
// swipe, so gestures are judged along the straight line between samples, not only at them.
#pragma once

#include "engine/core/math.h"

namespace Vorozedo::touch_path {

// The point of the segment FROM-TO nearest P.
engine::Vector2 Nearest(engine::Vector2 p, engine::Vector2 from, engine::Vector2 to);
// How far P lies from the segment FROM-TO.
float Distance(engine::Vector2 p, engine::Vector2 from, engine::Vector2 to);

}  // namespace Vorozedo::touch_path
