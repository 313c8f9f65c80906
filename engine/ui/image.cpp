#include "engine/ui/image.h"

#include <algorithm>

#include "engine/art/art_library.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

Rect Image::DrawnRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (!preserveAspect || sprite.empty()) return r;
  const Vector2 art = sprite.PixelSize();
  if (art.x <= 0 || art.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float scale = std::min(r.width / art.x, r.height / art.y);
  const Vector2 size = art * scale;
  return {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
}

void Image::Draw(const DrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Color tint = color;
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  const Rect r = DrawnRect();
  const Matrix2D m = ctx.toScreen * rt->localToCanvasMatrix();
  const Vector2 bl = m.MultiplyPoint(r.min()), tl = m.MultiplyPoint({r.xMin(), r.yMax()}),
                tr = m.MultiplyPoint(r.max()), br = m.MultiplyPoint({r.xMax(), r.yMin()});

  ArtTexture t;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (!sprite.empty()) {
    sprite.UV(u0, v0, u1, v1);
    const Sprite::RasterSize raster = sprite.RasterSizeFor((tr - tl).magnitude(), (bl - tl).magnitude());
    t = ArtLibrary::Get().Texture(sprite.art, raster.width, raster.height);
  }

  if (type == Type::Simple && t.texture) {
    ScreenQuad q{{tl, tr, br, bl}, u0, v0, u1, v1};
    ctx.device.DrawQuad(t.texture, t.width, t.height, q, tint);
    return;
  }
  // Filled images (and plain colour rects) are triangles in the rect's unit square.
  const std::vector<UnitTriangle> tris = type == Type::Filled
                                             ? FillTriangles(fillMethod, fillOrigin, fillClockwise, fillAmount_)
                                             : FillTriangles(FillMethod::Horizontal, FillOrigin::Left, true, 1);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(tris.size() * 3);
  for (const UnitTriangle& tri : tris)
    for (Vector2 p : tri) {
      const Vector2 local{r.x + p.x * r.width, r.y + p.y * r.height};
      vertices.push_back(
          DrawDevice::Vertex(m.MultiplyPoint(local), tint, u0 + p.x * (u1 - u0), v0 + (1 - p.y) * (v1 - v0)));
    }
  ctx.device.DrawTriangles(t.texture, vertices);
}

}  // namespace engine
