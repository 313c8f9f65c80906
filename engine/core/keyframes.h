// Values keyed at times, read anywhere in between: the curves of an animation clip and a
// particle's size and colour over its life. Numbers, vectors and colours are interpolated;
// anything else (a sprite) holds each key's value until the next key.
#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a key moves on to the next one.
enum class Interpolation { Linear, Smooth, Step };

inline float KeyLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 KeyLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 KeyLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color KeyLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

template <class T>
concept Interpolable = requires(T a, float t) {
  { KeyLerp(a, a, t) } -> std::convertible_to<T>;
};

template <class T>
class Keyframes {
 public:
  struct Key {
    float time = 0;
    T value{};
    Interpolation interpolation = Interpolation::Linear;
  };

  Keyframes() = default;
  Keyframes(std::initializer_list<Key> keys) {
    for (const Key& k : keys) Add(k.time, k.value, k.interpolation);
  }
  // The simple case: FROM at 0, TO at 1 (a particle's normalised age).
  static Keyframes Between(T from, T to, Interpolation interpolation = Interpolation::Linear) {
    return {{0, std::move(from), interpolation}, {1, std::move(to), interpolation}};
  }

  // Keys stay in time order whatever order they are added in; a key at the time of another
  // comes after it, so a value can jump at that time.
  Keyframes& Add(float time, T value, Interpolation interpolation = Interpolation::Linear) {
    keys_.insert(After(time), Key{time, std::move(value), interpolation});
    return *this;
  }

  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }
  // Time of the last key.
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

  // The key in force at TIME: the last one at or before it, or the first. Needs a key.
  const Key& KeyAt(float time) const {
    const auto next = After(time);
    return next == keys_.begin() ? keys_.front() : *(next - 1);
  }

  // The value at TIME: the first key's before it, the last key's after it. Needs a key.
  T Evaluate(float time) const {
    const auto next = After(time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Key& from = *(next - 1);
    if constexpr (Interpolable<T>) {
      if (from.interpolation == Interpolation::Step) return from.value;
      float t = (time - from.time) / (next->time - from.time);
      if (from.interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
      return KeyLerp(from.value, next->value, t);
    } else {
      return from.value;
    }
  }

 private:
  // The first key later than TIME.
  typename std::vector<Key>::const_iterator After(float time) const {
    return std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  }

  std::vector<Key> keys_;
};

}  // namespace engine
