// Something the frame draws: world renderers in sorting order, interface graphics in their
// canvas's order. The drawing pass finds it on Renderer and Graphic components.
#pragma once

#include "engine/render/draw_context.h"

namespace engine {

class IDrawable {
 public:
  virtual ~IDrawable() = default;
  // CONTEXT.toScreen maps the space this component's own matrix is relative to (the world,
  // or the canvas) onto the target.
  virtual void Draw(const DrawContext& context) = 0;
};

}  // namespace engine
