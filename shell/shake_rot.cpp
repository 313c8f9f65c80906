#include "shell/shake_rot.h"

#include "engine/tween/transform_tweens.h"

void ShakeRot::Start() {
  Invoke(_delay, [this] { ShakePos(); });
}

void ShakeRot::ShakePos() {
  // Only the turn in the screen's plane means anything in 2D.
  engine::DOShakeRotation(transform(), _shake, {0, 0, 30}, 5, 45, true);
  Invoke(_shake + kPause, [this] { ShakePos(); });
}
