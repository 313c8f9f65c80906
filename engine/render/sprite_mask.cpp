#include "engine/render/sprite_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {

void DrawSilhouette(DrawDevice& device, const Sprite& art, const Matrix2D& toScreen, Color color) {
  const Vector2 s = art.WorldSize();
  const float x0 = -art.pivot.x * s.x, x1 = x0 + s.x;
  const float y0 = -art.pivot.y * s.y, y1 = y0 + s.y;
  ScreenQuad q;
  q.corners[0] = toScreen.MultiplyPoint({x0, y1});
  q.corners[1] = toScreen.MultiplyPoint({x1, y1});
  q.corners[2] = toScreen.MultiplyPoint({x1, y0});
  q.corners[3] = toScreen.MultiplyPoint({x0, y0});
  art.UV(q.u0, q.v0, q.u1, q.v1);
  const float w = (q.corners[1] - q.corners[0]).magnitude() / std::max(std::fabs(q.u1 - q.u0), 1e-3f);
  const float h = (q.corners[3] - q.corners[0]).magnitude() / std::max(std::fabs(q.v1 - q.v0), 1e-3f);
  ArtTexture t = ArtLibrary::Get().Texture(art.art, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)),
                                           ArtStyle::Silhouette);
  device.DrawQuad(t.texture, t.width, t.height, q, color);
}

}  // namespace

void SpriteMask::RevealCircle(Vector2 localCenter, float radius) {
  Shape s;
  s.kind = Shape::Kind::Circle;
  s.center = localCenter;
  s.radius = radius;
  shapes_.push_back(std::move(s));
}

void SpriteMask::RevealPolygon(std::vector<Vector2> localPoints) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  s.points = std::move(localPoints);
  shapes_.push_back(std::move(s));
}

void SpriteMask::RevealSprite(const engine::Sprite& art, Vector2 localCenter, float rotation, Vector2 scale) {
  Shape s;
  s.kind = Shape::Kind::Sprite;
  s.sprite = art;
  s.center = localCenter;
  s.rotation = rotation;
  s.scale = scale;
  shapes_.push_back(std::move(s));
}

bool SpriteMask::Affects(const Renderer::SortKey& key) const {
  if (!isCustomRangeActive) return true;
  auto below = [](int layerA, int orderA, int layerB, int orderB) {
    return layerA != layerB ? layerA < layerB : orderA < orderB;
  };
  const int back = SortingLayers::IndexOf(backSortingLayerName);
  const int front = SortingLayers::IndexOf(frontSortingLayerName);
  return below(back, backSortingOrder, key.layer, key.order) && !below(front, frontSortingOrder, key.layer, key.order);
}

void SpriteMask::DrawShapes(DrawDevice& device, const Matrix2D& worldToScreen, Color color) const {
  const Matrix2D m = worldToScreen * transform()->localToWorldMatrix();
  if (!sprite.empty()) DrawSilhouette(device, sprite, m, color);
  std::vector<Vector2> outline;
  for (const Shape& s : shapes_) switch (s.kind) {
      case Shape::Kind::Circle: {
        // Drawn as a polygon in local space so that a scaled or squashed mask stays exact.
        const Vector2 edge = m.MultiplyVector({s.radius, 0});
        const int segments = std::clamp(static_cast<int>(edge.magnitude() * 0.8f), 16, 96);
        outline.clear();
        for (int i = 0; i < segments; ++i) {
          const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
          outline.push_back(m.MultiplyPoint(s.center + Vector2{std::cos(a), std::sin(a)} * s.radius));
        }
        device.FillPolygon(outline, color);
        break;
      }
      case Shape::Kind::Polygon:
        outline.clear();
        for (Vector2 p : s.points) outline.push_back(m.MultiplyPoint(p));
        device.FillPolygon(outline, color);
        break;
      case Shape::Kind::Sprite:
        DrawSilhouette(device, s.sprite, m * Matrix2D::TRS(s.center, s.rotation, s.scale), color);
        break;
    }
}

}  // namespace engine
