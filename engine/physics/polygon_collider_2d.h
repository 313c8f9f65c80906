// A closed polygon through POINTS (around the collider's offset), convex or not. A point is
// inside by the even-odd rule, so a self-crossing outline leaves holes where it overlaps.
#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;  // fewer than three points enclose nothing

 protected:
  bool ContainsPoint(Vector2 p) const override;
  std::optional<float> IntersectRay(Vector2 origin, Vector2 dir, float maxT) const override;
};

}  // namespace engine
