// Draws a group of art so that it shows only inside (or only outside) the union of a set of
// mask shapes. Works with the blend modes every SDL renderer has, the software one included:
// the group is drawn over a copy of the frame, both are multiplied by the mask and its
// complement, and added back together.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include <functional>

#include "engine/render/draw_device.h"
#include "engine/render/render_target.h"

namespace engine {

class MaskCompositor {
 public:
  // Draws the mask shapes in COLOR (white or black) with normal blending.
  using ShapeDrawer = std::function<void(DrawDevice&, Color color)>;

  // Starts a group within AREA of FRAME (the offscreen frame being drawn): what is drawn
  // until End goes into a scratch copy. False when the renderer has no offscreen targets.
  bool Begin(DrawDevice& device, RenderTarget& frame, const SDL_Rect& area);
  // Blends the group back into the frame where the shapes are (INSIDE) or are not.
  void End(const ShapeDrawer& shapes, bool inside);
  // Frees the scratch targets (before their renderer goes).
  void Release() {
    work_.Release();
    mask_.Release();
  }

 private:
  void Copy(RenderTarget& from, SDL_BlendMode mode);

  DrawDevice* device_ = nullptr;
  RenderTarget* frame_ = nullptr;
  SDL_Rect area_{};
  RenderTarget work_;
  RenderTarget mask_;
};

}  // namespace engine
