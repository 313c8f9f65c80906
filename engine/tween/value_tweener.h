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

  // F is eased progress and may overshoot; INCREMENTS counts the incremental loops already
  // played, each of which moved the whole range on by one change.
  void Apply(float f, int increments, std::span<const Vector3> /*offsets*/) {
    using namespace tween_values;
    const T from = increments == 0 ? origin : Sum(origin, Scaled(change, static_cast<float>(increments)));
    if (f == 0)
      setter(from);
    else if (f == 1)
      setter(increments == 0 ? end : Sum(from, change));  // the end exactly, not origin + change
    else
      setter(Sum(from, Scaled(change, f)));
  }
};

}  // namespace engine
