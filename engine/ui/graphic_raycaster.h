// Finds the interface element the pointer is on: the topmost graphic that is a raycast
// target, not made transparent by its canvas groups, and whose rect holds the point.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Graphic;

class GraphicRaycaster {
 public:
  static Graphic* Raycast(Vector2 canvasPoint);
};

}  // namespace engine
