// A tweener that moves one value (float, Vector2, Vector3 or Color) through a getter and a
// setter, from where it is when its tween starts to an end value.
#pragma once

#include <array>
#include <cstdint>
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

// A value of an object read and written by plain functions: what a shortcut's capture-free get
// and set become. Named by a small id, so a tween keeps the object and the id instead of
// std::functions of its own, and stepping it reads nothing but the object.
template <class T>
class Property {
 public:
  struct Functions {
    T (*get)(void* object) = nullptr;
    void (*set)(void* object, T value) = nullptr;
  };

  // Every property of type T the program uses, each added the first time it is used. Id 0 names none.
  static const Functions& At(uint8_t id) { return table_[id]; }
  static uint8_t Add(Functions p) {
    if (count_ + 1 >= static_cast<int>(table_.size())) return 0;  // full: the caller keeps std::functions
    table_[++count_] = p;
    return count_;
  }

  // The id of reading and writing an OWNER through GET(Owner&) and SET(Owner&, T).
  template <class Owner, class Get, class Set>
  static uint8_t Of() {
    static const uint8_t id = Add({[](void* o) -> T { return Get{}(*static_cast<Owner*>(o)); },
                                   [](void* o, T v) { Set{}(*static_cast<Owner*>(o), v); }});
    return id;
  }
  // The property whose object is a std::function<void(T)>, for setting through one.
  static uint8_t OfFunction() {
    static const uint8_t id = Add({nullptr, [](void* f, T v) { (*static_cast<std::function<void(T)>*>(f))(v); }});
    return id;
  }

 private:
  static inline std::array<Functions, 256> table_{};
  static inline uint8_t count_ = 0;
};

template <class T>
struct ValueTweener {
  // Either getter and setter, or the object whose property it is and that property's id.
  std::function<T()> getter;
  std::function<void(T)> setter;
  void* object = nullptr;
  uint8_t property = 0;
  T end{};     // as given; an offset from the start value for a relative tween until Capture
  T origin{};  // the value when the tween started
  T change{};

  void Capture(bool relative) {
    origin = property ? Property<T>::At(property).get(object) : getter();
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
      Set(increments == 0 ? end : tween_values::Sum(from, change));  // the end exactly, not origin + change
    else
      Set(Between(from, change, f));
  }
  void Set(T v) {
    if (property)
      Property<T>::At(property).set(object, v);
    else
      setter(v);
  }
};

}  // namespace engine
