// Takes a pointer's down. The first such component up the hierarchy from what the pointer hit
// claims the pointer: it alone then gets its drags, its up, and a cancel if it goes away first.
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

}  // namespace engine
