#include "engine/physics/polygon_collider_2d.h"

#include <cmath>

namespace engine {

bool PolygonCollider2D::ContainsPoint(Vector2 p) const {
  if (points.size() < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vector2 a = points[i], b = points[j];
    // Count the edges a horizontal ray to the right of P crosses.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

std::optional<float> PolygonCollider2D::IntersectRay(Vector2 origin, Vector2 dir, float maxT) const {
  if (points.size() < 3) return std::nullopt;
  std::optional<float> nearest;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vector2 a = points[j], edge = points[i] - points[j];
    float denom = Vector2::Cross(dir, edge);
    if (std::fabs(denom) < 1e-12f) continue;  // parallel to this edge
    float t = Vector2::Cross(a - origin, edge) / denom;
    float s = Vector2::Cross(a - origin, dir) / denom;
    if (s < 0 || s > 1 || t < 0 || t > maxT) continue;
    if (!nearest || t < *nearest) nearest = t;
  }
  return nearest;
}

}  // namespace engine
