// One of the menu's two side buttons, kept at its screen edge: it slides in once the menu
// shows, crosses to the far edge (facing back) while its own side screen is shown, and tucks
// out of view while the other side screen is.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Vorozedo {

class AdjustButton : public engine::Component {
 public:
  bool _right = false;  // scene: the right-hand button (anchored at the right edge)
  engine::Vector2 _originalPosition{};
  engine::Vector2 _alterPosition{};
  bool _state = false;  // true while at _alterPosition

  // Measures the rest and far places from the button's width and puts it half out of view.
  void Start() override;
  // Slides in from half out of view to its rest place.
  void MoveFirst();
  // Crosses to the far edge, or back to rest.
  void Move();
  // Slides out of view (AWAY) or back to rest, while the opposite screen is shown.
  void Tuck(bool away);

 private:
  // +1 for the left button, −1 for the right one: the direction into the screen.
  float Inwards() const { return _right ? -1.0f : 1.0f; }
  void SlideTo(float x, float faceX);
};

}  // namespace Vorozedo
