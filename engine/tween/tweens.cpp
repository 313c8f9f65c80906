#include "engine/tween/tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// A top-level tween whose timeline is one value tweener as long as the tween.
template <class Body>
TweenRecord& ValueTween(Body&& body, float duration, Ease ease) {
  TweenRecord& r = TweenManager::Get().Create(ease);
  r.AddTweener(0, std::max(0.0f, duration), std::forward<Body>(body));
  return r;
}

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  ValueTweener<T> body;
  body.getter = std::move(getter);
  body.setter = std::move(setter);
  body.end = end;
  return TweenManager::Get().HandleOf(ValueTween(std::move(body), duration, Tweens::kDefaultEase));
}

}  // namespace

template <class V>
Tween Tweens::ToProperty(const Object* target, void* object, uint8_t property, V end, float duration) {
  ValueTweener<V> body;
  body.object = object;
  body.property = property;
  body.end = end;
  TweenRecord& r = ValueTween(std::move(body), duration, kDefaultEase);
  r.settings.target = Object::HandleOf(target);
  return TweenManager::Get().HandleOf(r);
}
template Tween Tweens::ToProperty(const Object*, void*, uint8_t, float, float);
template Tween Tweens::ToProperty(const Object*, void*, uint8_t, Vector2, float);
template Tween Tweens::ToProperty(const Object*, void*, uint8_t, Vector3, float);
template Tween Tweens::ToProperty(const Object*, void*, uint8_t, Color, float);

Tween Tweens::Sequence() { return TweenManager::Get().HandleOf(TweenManager::Get().Create(Ease::Linear)); }

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeTo(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return MakeTo(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return MakeTo(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return MakeTo(std::move(getter), std::move(setter), end, duration);
}

// Punches and shakes carry their shape in their path, so they play it Linear.
Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
  OffsetPathTweener body{std::move(getter), std::move(setter), true};
  TweenRecord& r = ValueTween(std::move(body), duration, Ease::Linear);
  BuildPunchPath(r.offsets, punch, duration, vibrato, elasticity);
  return TweenManager::Get().HandleOf(r);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  OffsetPathTweener body{std::move(getter), std::move(setter), false};
  TweenRecord& r = ValueTween(std::move(body), duration, Ease::Linear);
  BuildShakePath(r.offsets, duration, strength, vibrato, randomness, fadeOut);
  return TweenManager::Get().HandleOf(r);
}

// Hops read as thrown: the way across is Linear and each hop its own parabola.
Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpPower,
                   int numJumps, float duration) {
  JumpTweener body;
  body.getter = std::move(getter);
  body.setter = std::move(setter);
  body.end = end;
  body.power = jumpPower;
  body.jumps = std::max(1, numJumps);
  return TweenManager::Get().HandleOf(ValueTween(std::move(body), duration, Ease::Linear));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
  TweenRecord& r = TweenManager::Get().Create(Ease::Linear);
  r.settings.delay = std::max(0.0f, delay);
  r.settings.unscaled = unscaled;
  r.AddTweener(0, 0, CallbackTweener{std::move(callback)});
  return TweenManager::Get().HandleOf(r);
}

void Tweens::Update(float scaledDelta, float unscaledDelta) { TweenManager::Get().Update(scaledDelta, unscaledDelta); }

int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return TweenManager::Get().KillWhere([target](const Object* t) { return t == target; }, complete);
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Get().KillWhere([](const Object*) { return true; }, complete);
}

int Tweens::KillIf(std::function<bool(const Object* target)> pred) {
  return TweenManager::Get().KillWhere(pred, false);
}

int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine
