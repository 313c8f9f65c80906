#include "engine/input/world_button.h"

namespace engine {

void WorldButton::OnPointerClick(const PointerEvent&) {
  if (interactable && enabled()) onClick.Raise();
}

}  // namespace engine
