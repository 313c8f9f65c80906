#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"

namespace engine {

bool Collider2D::isQueryable() const { return isActiveAndEnabled() && !IsDestroying(); }

std::optional<Matrix2D> Collider2D::WorldToShape() const {
  Matrix2D m = transform()->localToWorldMatrix();
  if (std::fabs(m.Determinant()) < 1e-12f) return std::nullopt;
  return Matrix2D::TRS(-offset, 0, {1, 1}) * m.Inverse();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  std::optional<Matrix2D> toShape = WorldToShape();
  return toShape && ContainsPoint(toShape->MultiplyPoint(worldPoint));
}

std::optional<float> Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) const {
  std::optional<Matrix2D> toShape = WorldToShape();
  Vector2 unit = direction.normalized();
  if (!toShape || unit == Vector2{} || maxDistance < 0) return std::nullopt;
  // An affine map keeps the ray's parameter, so t along the mapped ray is the world distance.
  Vector2 o = toShape->MultiplyPoint(origin);
  if (ContainsPoint(o)) return 0.0f;
  return IntersectRay(o, toShape->MultiplyVector(unit), maxDistance);
}

Renderer::SortKey Collider2D::SortingKey() const {
  float depth = transform()->position().z;
  if (const Renderer* r = gameObject()->GetComponentInParent<Renderer>())
    return {SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, depth};
  return {SortingLayers::IndexOf(SortingLayers::kDefault), 0, depth};
}

}  // namespace engine
