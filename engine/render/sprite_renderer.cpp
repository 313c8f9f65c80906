#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/art/art_library.h"
#include "engine/core/transform.h"

namespace engine {

Vector2 SpriteRenderer::drawSize() const { return size.x > 0 && size.y > 0 ? size : sprite.WorldSize(); }

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
  const Vector2 s = drawSize();
  const float x0 = -sprite.pivot.x * s.x, x1 = x0 + s.x;
  const float y0 = -sprite.pivot.y * s.y, y1 = y0 + s.y;
  const Matrix2D m = transform()->localToWorldMatrix();
  return {m.MultiplyPoint({x0, y0}), m.MultiplyPoint({x0, y1}), m.MultiplyPoint({x1, y1}), m.MultiplyPoint({x1, y0})};
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (sprite.empty() || color.a <= 0) return;
  const std::array<Vector2, 4> w = WorldCorners();
  ScreenQuad q;
  q.corners[0] = ctx.toScreen.MultiplyPoint(w[1]);  // the art's top-left
  q.corners[1] = ctx.toScreen.MultiplyPoint(w[2]);
  q.corners[2] = ctx.toScreen.MultiplyPoint(w[3]);
  q.corners[3] = ctx.toScreen.MultiplyPoint(w[0]);
  sprite.UV(q.u0, q.v0, q.u1, q.v1);
  if (flipX) std::swap(q.u0, q.u1);
  if (flipY) std::swap(q.v0, q.v1);
  // Rasterise the whole art at the scale the drawn part is shown at.
  const Sprite::RasterSize raster =
      sprite.RasterSizeFor((q.corners[1] - q.corners[0]).magnitude(), (q.corners[3] - q.corners[0]).magnitude());
  ArtTexture t = ArtLibrary::Get().Texture(sprite.art, raster.width, raster.height);
  Color tint = color;
  tint.a *= ctx.alpha;
  ctx.device.DrawQuad(t.texture, t.width, t.height, q, tint);
}

}  // namespace engine
