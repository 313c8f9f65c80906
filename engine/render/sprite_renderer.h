// Draws a sprite in the world at its transform: tinted, mirrored, ordered by sorting layer
// and order, and optionally shown only inside or outside the sprite masks that cover it.
#pragma once

#include <array>

#include "engine/art/sprite.h"
#include "engine/render/i_drawable.h"
#include "engine/render/renderer.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer, public IDrawable {
 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // World size drawn at scale 1; zero takes the sprite's own.
  Vector2 size{};

  Vector2 drawSize() const;
  // The drawn corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> WorldCorners() const;

  void Draw(const DrawContext& context) override;
};

}  // namespace engine
