#include "engine/physics/circle_collider_2d.h"

#include <cmath>

namespace engine {

bool CircleCollider2D::ContainsPoint(Vector2 p) const { return p.sqrMagnitude() <= radius * radius; }

std::optional<float> CircleCollider2D::IntersectRay(Vector2 origin, Vector2 dir, float maxT) const {
  // |origin + t dir|² = r², the nearer root (the origin is outside).
  float a = dir.sqrMagnitude();
  float b = 2 * Vector2::Dot(origin, dir);
  float c = origin.sqrMagnitude() - radius * radius;
  float disc = b * b - 4 * a * c;
  if (a < 1e-12f || disc < 0) return std::nullopt;
  float t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0 || t > maxT) return std::nullopt;
  return t;
}

}  // namespace engine
