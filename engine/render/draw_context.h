// What a drawable is given when its turn comes: the device, where its space lands on the
// target, how many target pixels one unit of that space covers, the fade from its canvas
// groups, and the clock its animation follows.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_device.h"

namespace engine {

struct DrawContext {
  DrawDevice& device;
  // World units (for world renderers) or canvas units (for interface graphics), y up, to
  // target pixels, y down.
  Matrix2D toScreen;
  float pixelsPerUnit = 1;
  float alpha = 1;
  float time = 0;
};

}  // namespace engine
