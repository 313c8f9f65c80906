// Easing curves: they turn a tween's linear progress 0…1 into eased progress. Every standard
// curve is one entry in a table of plain functions; a custom curve is any function of that shape.
// The power curves, the ones most tweens use, are also reached inline so that stepping a tween
// with one costs no call.
#pragma once

#include <functional>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// A custom curve from progress 0…1 to eased progress. It is used as it is, ends included: a
// curve that comes back to 0 at 1 makes a tween that returns to where it started.
using EaseFunction = std::function<float(float)>;

// Power curves: In is t^n, Out its mirror, InOut the two halves joined at 0.5.
namespace ease_curves {
template <int N>
float Power(float x) {
  float r = x;
  for (int i = 1; i < N; ++i) r *= x;
  return r;
}
template <int N>
float InPow(float t) {
  return Power<N>(t);
}
template <int N>
float OutPow(float t) {
  return 1 - Power<N>(1 - t);
}
template <int N>
float InOutPow(float t) {
  return t < 0.5f ? Power<N>(2 * t) / 2 : 1 - Power<N>(2 - 2 * t) / 2;
}
}  // namespace ease_curves

// The curve of EASE at T inside 0…1, from the table.
float EaseCurve(Ease ease, float t);

// Eased progress at T (clamped to 0…1). Every curve gives exactly 0 at 0 and exactly 1 at 1;
// Back and Elastic overshoot in between.
inline float EaseValue(Ease ease, float t) {
  using namespace ease_curves;
  // Several curves only approach their ends (Expo, Elastic, Bounce in float); pin them.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPow<2>(t);
    case Ease::OutQuad: return OutPow<2>(t);
    case Ease::InOutQuad: return InOutPow<2>(t);
    case Ease::InCubic: return InPow<3>(t);
    case Ease::OutCubic: return OutPow<3>(t);
    case Ease::InOutCubic: return InOutPow<3>(t);
    default: return EaseCurve(ease, t);
  }
}

}  // namespace engine
