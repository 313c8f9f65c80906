#include "engine/tween/ease.h"

#include <cmath>
#include <iterator>

#include "engine/core/math.h"

namespace engine {
namespace {

using namespace ease_curves;

// The usual curve constants: Back overshoots by 1.70158 (about 10%), Elastic rings with a
// period of 0.3 (0.45 over the whole of InOut).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float Linear(float t) { return t; }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }

float InExpo(float t) { return std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) { return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2; }

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float OutBack(float t) {
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  const float u = 2 * t;
  return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                  : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
}

float InElastic(float t) { return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic); }
float OutElastic(float t) { return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1; }
float InOutElastic(float t) {
  const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }

using Curve = float (*)(float);

// Indexed by Ease, in the same order.
// clang-format off
constexpr Curve kCurves[] = {
    Linear,
    InSine, OutSine, InOutSine,
    InPow<2>, OutPow<2>, InOutPow<2>,
    InPow<3>, OutPow<3>, InOutPow<3>,
    InPow<4>, OutPow<4>, InOutPow<4>,
    InPow<5>, OutPow<5>, InOutPow<5>,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1, "one curve per Ease");

}  // namespace

float EaseCurve(Ease ease, float t) {
  const auto index = static_cast<size_t>(ease);
  return index < std::size(kCurves) ? kCurves[index](t) : t;
}

}  // namespace engine
