#include "engine/text/world_text.h"

#include "engine/core/transform.h"

namespace engine {

WorldText::WorldText() { block.style.size = 0.4f; }

void WorldText::Draw(const DrawContext& ctx) {
  if (block.text.empty()) return;
  Color tint = color;
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  const Vector2 topLeft{-boxSize.x / 2, boxSize.y / 2};
  block.Draw(ctx.device, ctx.toScreen * transform()->localToWorldMatrix(), topLeft, boxSize.x, boxSize.y, tint,
             ctx.time);
}

}  // namespace engine
