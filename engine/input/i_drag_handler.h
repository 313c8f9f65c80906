// Every move of a pointer this component claimed, wherever it goes. Only the claimer gets
// them, so a component that is dragged also takes the down (IPointerDownHandler).
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& e) = 0;
};

}  // namespace engine
