// Base of the visible interface elements (images, text): a colour, and whether the element
// catches the pointer. Its area is its RectTransform's rect.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Off: the pointer passes through to what lies behind.
  bool raycastTarget = true;

  // Null when the object was made with a plain Transform.
  RectTransform* rectTransform() const;
  // Whether the canvas point lies on the element's rect, as rotated and scaled.
  bool RaycastHit(Vector2 canvasPoint) const;

 protected:
  Graphic() = default;
};

}  // namespace engine
