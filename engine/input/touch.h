// One pressed pointer as the polling side sees it during a frame.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // moved this frame
  Stationary,  // down, and did not move this frame
  Ended,       // lifted this frame; gone the next
};

struct Touch {
  int fingerId = 0;
  Vector2 position{};       // screen pixels, (0,0) at the top-left, y down
  Vector2 deltaPosition{};  // movement during this frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
