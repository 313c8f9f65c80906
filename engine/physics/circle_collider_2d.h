// A circle of RADIUS around the collider's offset; a non-uniform scale stretches it into an ellipse.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool ContainsPoint(Vector2 p) const override;
  std::optional<float> IntersectRay(Vector2 origin, Vector2 dir, float maxT) const override;
};

}  // namespace engine
