// The common tween (top level, one float or vector tweener over its whole length, a standard
// ease, no OnUpdate) as the frame's update steps it through the inside of a loop: the few numbers
// that needs, one cache line each, so that stepping thousands of tweens walks one dense array and
// never their records. Loop ends, delays, callbacks and every call through a handle go back to
// the record.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_record.h"

namespace engine {

class alignas(64) HotTween {
 public:
  // Which value it moves; None while its record steps it.
  enum class Kind : uint8_t { None, Float, Vector2, Vector3 };

  bool hot() const { return kind_ != Kind::None; }
  bool unscaled() const { return unscaled_; }
  // Asks ahead of the step for what the setter writes to (an object's property), or for the
  // record's std::function that sets it.
  void Prefetch() const { __builtin_prefetch(object_); }

  // Takes over stepping R when R is the common tween playing inside a loop; else goes cold.
  void Load(TweenRecord& r);
  // Hands R back the numbers that moved while hot, and goes cold.
  void Store(TweenRecord& r);
  void Clear() { kind_ = Kind::None; }

  // Moves on by DELTA seconds inside the loop. False, with nothing touched, when that is the
  // record's to do: the loop ends, the target is gone, or the value must land exactly on an end.
  bool Step(double delta);
  // Ends the loop under way and begins the next as R would when DELTA carries past the loop's
  // end, leaving in DELTA the time to step into the new loop. False, with nothing touched, for
  // what only R does: the last loop, a step callback, incremental loops, a restart landing on
  // the end (it starts over only at the next step).
  bool EndLoop(TweenRecord& r, double& delta);

 private:
  // Whether the target, when there is one, still stands.
  bool TargetAlive() const;
  template <class T>
  void LoadValue(ValueTweener<T>& body, int increments, Kind kind);
  template <class T>
  void Set(float f) const;

  // Where the record's playhead stands: while hot, always where loopPos_ puts it.
  double Playhead() const { return TweenRecord::PlayheadOf(loopPos_, duration_, backward_, Ease(ease_)); }

  double loopPos_ = 0;
  double duration_ = 0;
  void* object_ = nullptr;  // what property_ sets: the target's or a std::function<void(T)>
  Handle target_;
  float applied_ = 0;
  float from_[3] = {};  // the loop's start value and change, as the T of kind_
  float change_[3] = {};
  uint8_t ease_ = 0;  // an Ease, in a byte to keep to one cache line
  Kind kind_ = Kind::None;
  uint8_t property_ = 0;  // a Property<T> of kind_'s T
  bool backward_ : 1 = false;
  bool unscaled_ : 1 = false;
};

static_assert(sizeof(HotTween) == 64, "one cache line");

[[gnu::always_inline]] inline bool HotTween::Step(double delta) {
  constexpr double kEpsilon = TweenRecord::kTimeEpsilon;
  if (delta >= duration_ - loopPos_ - kEpsilon) return false;
  if (!TargetAlive()) return false;
  const double pos = loopPos_ + delta;
  const double to = TweenRecord::PlayheadOf(pos, duration_, backward_, Ease(ease_));
  // An ease dipping below the start while the playhead moves forward: the record's rule.
  if (to < -kEpsilon && to >= Playhead()) return false;
  const float f = TweenRecord::Snapped(to / duration_);
  if (f == applied_) {
    loopPos_ = pos;
    return true;
  }
  if (f == 1) return false;
  loopPos_ = pos;
  applied_ = f;
  // Last: the setter may call back into this tween and hand it to its record.
  switch (kind_) {
    case Kind::Float: Set<float>(f); break;
    case Kind::Vector2: Set<Vector2>(f); break;
    case Kind::Vector3: Set<Vector3>(f); break;
    case Kind::None: break;
  }
  return true;
}

inline bool HotTween::TargetAlive() const {
  if (target_.empty()) return true;
  const Object* target = Object::Resolve(target_);
  return target && !target->IsDestroying();
}

template <class T>
[[gnu::always_inline]] inline void HotTween::Set(float f) const {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(from_));
  T from, change;
  std::memcpy(&from, from_, sizeof(T));
  std::memcpy(&change, change_, sizeof(T));
  Property<T>::At(property_).set(object_, ValueTweener<T>::Between(from, change, f));
}

}  // namespace engine
