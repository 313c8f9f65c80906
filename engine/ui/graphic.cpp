#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

bool Graphic::RaycastHit(Vector2 canvasPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  Matrix2D m = rt->localToCanvasMatrix();
  if (std::fabs(m.Determinant()) < 1e-12f) return false;  // scaled to nothing
  return rt->rect().Contains(m.Inverse().MultiplyPoint(canvasPoint));
}

}  // namespace engine
