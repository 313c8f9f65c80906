// Base of the 2D shapes that point and ray queries, and so the pointer, can hit. A shape is
// laid out in its object's local space around offset and follows the transform's position,
// rotation and scale. A disabled collider, or one on an inactive object, is not there.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vector2 offset{};

  // Whether queries see it: enabled, on an active object, and not being destroyed.
  bool isQueryable() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // How far along the ray (DIRECTION of any length, distance in world units) it first meets
  // the shape, if within MAX_DISTANCE; 0 when the ray starts inside.
  std::optional<float> Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;
  // Its place in the pointer's order: the sorting layer and order of the renderer on its
  // object or nearest parent (else Default, 0), and its own depth.
  Renderer::SortKey SortingKey() const;

 protected:
  Collider2D() = default;
  // In shape space: local space with offset at the origin.
  virtual bool ContainsPoint(Vector2 p) const = 0;
  // The smallest t in [0, maxT] at which origin + t * dir crosses the outline.
  virtual std::optional<float> IntersectRay(Vector2 origin, Vector2 dir, float maxT) const = 0;

 private:
  // World to shape space; empty when the transform squashes the shape to nothing.
  std::optional<Matrix2D> WorldToShape() const;
};

}  // namespace engine
