// The lift of a pointer this component claimed, wherever the pointer is then. Only the
// claimer gets it, so the component also takes the down (IPointerDownHandler).
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

}  // namespace engine
