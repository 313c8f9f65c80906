#include "engine/tween/transform_tweens.h"

#include <functional>

#include "engine/core/transform.h"

namespace engine {
namespace {

Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }

// Getter and setter of one Vector3 property, for the punches, shakes and jumps; they capture
// only the transform, so they fit inside std::function without an allocation.
template <Vector3 (Transform::*Get)() const>
std::function<Vector3()> Reader(Transform* t) {
  return [t] { return (t->*Get)(); };
}
template <void (Transform::*Set)(Vector3)>
std::function<void(Vector3)> Writer(Transform* t) {
  return [t](Vector3 v) { (t->*Set)(v); };
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, duration);
}

Tween DOMoveX(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.position().x; },
      [](Transform& x, float v) { x.SetPosition(WithX(x.position(), v)); }, end, duration);
}

Tween DOMoveY(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.position().y; },
      [](Transform& x, float v) { x.SetPosition(WithY(x.position(), v)); }, end, duration);
}

Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end,
      duration);
}

Tween DOLocalMoveX(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localPosition().x; },
      [](Transform& x, float v) { x.SetLocalPosition(WithX(x.localPosition(), v)); }, end, duration);
}

Tween DOLocalMoveY(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localPosition().y; },
      [](Transform& x, float v) { x.SetLocalPosition(WithY(x.localPosition(), v)); }, end, duration);
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end,
      duration);
}

Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }

Tween DOScaleX(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localScale().x; },
      [](Transform& x, float v) { x.SetLocalScale(WithX(x.localScale(), v)); }, end, duration);
}

Tween DOScaleY(Transform* t, float end, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localScale().y; },
      [](Transform& x, float v) { x.SetLocalScale(WithY(x.localScale(), v)); }, end, duration);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.eulerAngles(); }, [](Transform& x, Vector3 v) { x.SetEulerAngles(v); }, endEuler,
      duration);
}

Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration) {
  return Tweens::To(
      t, [](Transform& x) { return x.localEulerAngles(); }, [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); },
      endEuler, duration);
}

Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Tweens::Punch(Reader<&Transform::localScale>(t), Writer<&Transform::SetLocalScale>(t), punch, duration,
                       vibrato, elasticity)
      .SetTarget(t);
}

Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Tweens::Punch(Reader<&Transform::localPosition>(t), Writer<&Transform::SetLocalPosition>(t), punch, duration,
                       vibrato, elasticity)
      .SetTarget(t);
}

Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Tweens::Punch(Reader<&Transform::localEulerAngles>(t), Writer<&Transform::SetLocalEulerAngles>(t), punch,
                       duration, vibrato, elasticity)
      .SetTarget(t);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Tweens::Shake(Reader<&Transform::localPosition>(t), Writer<&Transform::SetLocalPosition>(t), duration,
                       strength, vibrato, randomness, fadeOut)
      .SetTarget(t);
}

Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Tweens::Shake(Reader<&Transform::localEulerAngles>(t), Writer<&Transform::SetLocalEulerAngles>(t), duration,
                       strength, vibrato, randomness, fadeOut)
      .SetTarget(t);
}

Tween DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Tweens::Jump(Reader<&Transform::position>(t), Writer<&Transform::SetPosition>(t), end, jumpPower, numJumps,
                      duration)
      .SetTarget(t);
}

}  // namespace engine
