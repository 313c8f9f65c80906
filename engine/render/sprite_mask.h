// An area that sprites marked VisibleInsideMask show through (and VisibleOutsideMask are
// hidden by): the union of the shapes revealed so far — circles, polygons and sprites, in
// this object's local space — plus its own sprite when it has one. It acts on renderers
// whose sorting layer and order lie in its range (above the back, up to the front), or on
// all of them when no range is set.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/render/draw_device.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteMask : public Component {
 public:
  struct Shape {
    enum class Kind { Circle, Polygon, Sprite };
    Kind kind = Kind::Circle;
    Vector2 center{};
    float radius = 0;
    std::vector<Vector2> points;  // a convex outline, for polygons
    engine::Sprite sprite;        // drawn at CENTER, turned by ROTATION degrees, scaled by SCALE
    float rotation = 0;
    Vector2 scale{1, 1};
  };

  // Shown as a revealed area in full, like a shape that is always there.
  Sprite sprite;

  bool isCustomRangeActive = false;
  std::string backSortingLayerName = "Default";
  int backSortingOrder = 0;
  std::string frontSortingLayerName = "Default";
  int frontSortingOrder = 0;

  void RevealCircle(Vector2 localCenter, float radius);
  void RevealPolygon(std::vector<Vector2> localPoints);
  void RevealSprite(const engine::Sprite& art, Vector2 localCenter, float rotation = 0, Vector2 scale = {1, 1});
  // Hides everything revealed again.
  void Clear() { shapes_.clear(); }
  const std::vector<Shape>& shapes() const { return shapes_; }

  // Whether a renderer at KEY is masked by this one.
  bool Affects(const Renderer::SortKey& key) const;
  // Draws the revealed area in COLOR onto the device; WORLD_TO_SCREEN as for renderers.
  void DrawShapes(DrawDevice& device, const Matrix2D& worldToScreen, Color color) const;

 private:
  std::vector<Shape> shapes_;
};

}  // namespace engine
