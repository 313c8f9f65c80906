// A press and a lift on the same handler: the first one up the hierarchy from where the pointer
// went down is clicked if it is also the first one up from where it lifts.
#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

}  // namespace engine
