// Point and ray queries over the queryable 2D colliders of the loaded scenes. Several shapes
// under one point are ordered as they are drawn: sorting layer, order, then depth (nearer
// wins); on a full tie the one created later is on top.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  // The topmost collider under the point, or null.
  static Collider2D* OverlapPoint(Vector2 point);
  // Every collider under the point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
  // The first collider along the ray; one the ray starts inside is met at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
