// Easing curves: they turn a tween's linear progress 0…1 into eased progress. Every standard
// curve is one entry in a table of plain functions; a custom curve is any function of that shape.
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

// Eased progress at T (clamped to 0…1). Every curve gives exactly 0 at 0 and exactly 1 at 1;
// Back and Elastic overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
