// Draws laid-out text: each glyph from the glyph cache, bobbing where it wiggles, with an
// optional shadow and outline beneath so it stays readable over busy art.
// Engine-internal: only engine/ and tests/engine/ include this header.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_device.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextEffects {
  float outlineWidth = 0;  // in pixels; 0 for none
  Color outlineColor = Color::FromRGB(0x3B2418);
  Vector2 shadowOffset{};  // in pixels, y down; zero for none
  Color shadowColor{0, 0, 0, 0.35f};
};

class TextPainter {
 public:
  // LAYOUT_TO_SCREEN maps the layout's pixels (y down) to the target's; TINT multiplies every
  // colour (its alpha fades the whole text); TIME drives the wiggle.
  static void Draw(DrawDevice& device, const TextLayout& layout, const Matrix2D& layoutToScreen, Color tint, float time,
                   const TextEffects& effects = {});
  // Where a wiggling glyph is pushed at TIME.
  static Vector2 WiggleOffset(const PlacedGlyph& glyph, float time);
};

}  // namespace engine
