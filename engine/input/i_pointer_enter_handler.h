// The pointer came over this object or one of its children (pressed, or hovering with the mouse).
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};

}  // namespace engine
