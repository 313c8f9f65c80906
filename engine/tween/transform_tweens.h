// Tween shortcuts on a Transform. Each tween has the transform as its target, so it ends
// quietly when the object is destroyed and DOKill(transform) finds it. Rotations tween Euler
// degrees as given: from 350 to 10 turns back through 180, not forward through 0.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {

class Transform;

Tween DOMove(Transform* t, Vector3 end, float duration);
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOLocalMove(Transform* t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);

// Local scale.
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
Tween DOScaleX(Transform* t, float end, float duration);
Tween DOScaleY(Transform* t, float end, float duration);

Tween DORotate(Transform* t, Vector3 endEuler, float duration);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration);

// Punches and shakes work on local values and end exactly where they started.
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Hops to a world position.
Tween DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);

}  // namespace engine
