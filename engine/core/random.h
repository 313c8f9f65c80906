// The game's one random stream, seedable so that a run (and a replay) repeats exactly.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed) { engine().seed(seed); }
  // Whole number in [min, max); returns min when the range is empty.
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine());
  }
  // Real number in [min, max].
  static float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * value();
  }
  // Real number in [0, 1].
  static float value() { return static_cast<float>(engine()() & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }
  static Vector2 insideUnitCircle() {
    float angle = Range(0.0f, 2 * kPi);
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
  }

 private:
  static std::mt19937& engine() {
    static std::mt19937 e(12345u);
    return e;
  }
};

}  // namespace engine
