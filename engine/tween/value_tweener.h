// A tweener that moves one value (float, Vector2, Vector3 or Color) through a getter and a
// setter, from where it is when its tween starts to an end value.
#pragma once

#include <functional>
#include <span>

#include "engine/core/math.h"

namespace engine {

// Sum, difference and scaling for every value type a tween can move.
namespace tween_values {
template <class T>
T Sum(T a, T b) {
  return a + b;
}
template <class T>
T Difference(T a, T b) {
  return a - b;
}
template <class T>
T Scaled(T v, float s) {
  return v * s;
}
inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Difference(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
}  // namespace tween_values

template <class T>
struct ValueTweener {
  std::function<T()> getter;
  std::function<void(T)> setter;
  T end{};     // as given; an offset from the start value for a relative tween until Capture
  T origin{};  // the value when the tween started
  T change{};

  void Capture(bool relative) {
    origin = getter();
    if (relative) end = tween_values::Sum(origin, end);
    change = tween_values::Difference(end, origin);
  }

  // Where the loop starts once INCREMENTS incremental loops have each moved the whole range on
  // by one change.
  T From(int increments) const {
    using namespace tween_values;
    return increments == 0 ? origin : Sum(origin, Scaled(change, static_cast<float>(increments)));
  }
  // The value at eased progress F (which may overshoot) of a loop starting at FROM, short of its end.
  static T Between(T from, T change, float f) {
    return f == 0 ? from : tween_values::Sum(from, tween_values::Scaled(change, f));
  }

  void Apply(float f, int increments, std::span<const Vector3> /*offsets*/) {
    const T from = From(increments);
    if (f == 1)
      setter(increments == 0 ? end : tween_values::Sum(from, change));  // the end exactly, not origin + change
    else
      setter(Between(from, change, f));
  }
};

}  // namespace engine
