// What a 2D ray query found: the collider, where the ray met it and how far along the ray.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null when nothing was hit
  Vector2 point{};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
