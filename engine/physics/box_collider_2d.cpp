#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool BoxCollider2D::ContainsPoint(Vector2 p) const {
  return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

std::optional<float> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 dir, float maxT) const {
  // Slabs: the ray is inside the box where it is between both pairs of sides at once.
  float enter = 0, leave = maxT;
  const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y}, half[2] = {size.x / 2, size.y / 2};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(d[axis]) < 1e-12f) {
      if (std::fabs(o[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis], t2 = (half[axis] - o[axis]) / d[axis];
    enter = std::max(enter, std::min(t1, t2));
    leave = std::min(leave, std::max(t1, t2));
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

}  // namespace engine
