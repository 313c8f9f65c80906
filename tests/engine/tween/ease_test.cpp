#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace engine;

struct EaseCase {
  Ease ease;
  const char* name;
  float quarter;  // expected at 0.25
  float half;     // expected at 0.5
};

// Reference values of the standard curves (Back overshoot 1.70158, Elastic period 0.3).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.076120f, 0.292893f},
    {Ease::OutSine, "OutSine", 0.382683f, 0.707107f},
    {Ease::InOutSine, "InOutSine", 0.146447f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.003906f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.683594f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.000977f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.762695f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.005524f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.823223f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.031754f, 0.133975f},
    {Ease::OutCirc, "OutCirc", 0.661438f, 0.866025f},
    {Ease::InOutCirc, "InOutCirc", 0.066987f, 0.5f},
    {Ease::InBack, "InBack", -0.064137f, -0.087698f},
    {Ease::OutBack, "OutBack", 0.817410f, 1.087697f},
    {Ease::InOutBack, "InOutBack", -0.099682f, 0.5f},
    {Ease::InElastic, "InElastic", -0.005524f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.911612f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.011969f, 0.5f},
    {Ease::InBounce, "InBounce", 0.027344f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.472656f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.117188f, 0.5f},
};

TEST(TweenEase, EveryCurveStartsAtZeroEndsAtOneAndPassesItsReferenceValues) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
  }
}

TEST(TweenEase, ProgressOutsideZeroToOneIsClamped) {
  EXPECT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(Ease::InElastic, 1.5f), 1.0f);
}

}  // namespace
}  // namespace forno_test
