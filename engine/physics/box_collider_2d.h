// A rectangle of SIZE centred on the collider's offset.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  bool ContainsPoint(Vector2 p) const override;
  std::optional<float> IntersectRay(Vector2 origin, Vector2 dir, float maxT) const override;
};

}  // namespace engine
