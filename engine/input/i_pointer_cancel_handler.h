// The press ends without an up: this component claimed the pointer and was then disabled,
// deactivated or destroyed. Nothing more of that pointer comes to it.
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerCancelHandler {
 public:
  virtual ~IPointerCancelHandler() = default;
  virtual void OnPointerCancel(const PointerEvent& e) = 0;
};

}  // namespace engine
