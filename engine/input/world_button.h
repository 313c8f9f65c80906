// A tappable thing in the world: a 2D collider on the same object takes the touch, and a tap
// that presses and lifts on it raises onClick. The world's counterpart of the interface Button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/i_pointer_click_handler.h"

namespace engine {

class WorldButton : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
