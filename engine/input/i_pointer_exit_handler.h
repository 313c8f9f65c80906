// The pointer left this object and its children, or lifted while over them.
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};

}  // namespace engine
