#include "engine/core/keyframes.h"

#include <gtest/gtest.h>

#include <string>

namespace forno_test {
namespace {

using namespace engine;

TEST(Keyframes, ValuesBetweenKeysFollowEachKeysInterpolation) {
  Keyframes<float> keys;
  // Added out of order on purpose: they are kept in time order.
  keys.Add(2, 10, Interpolation::Step).Add(0, 0, Interpolation::Linear).Add(1, 4, Interpolation::Smooth).Add(3, 0);
  const struct {
    float time, value;
  } cases[] = {
      {-1, 0},
      {0, 0},
      {0.5f, 2},
      {1, 4},  // linear up to the second key
      {1.25f, 4 + 6 * 0.15625f},
      {1.5f, 7},
      {1.75f, 4 + 6 * 0.84375f},  // smoothstep
      {2, 10},
      {2.99f, 10},
      {3, 0},
      {9, 0},  // held, then the last key forever
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(keys.Evaluate(c.time), c.value, 1e-4f);
  }
  EXPECT_FLOAT_EQ(keys.duration(), 3);
}

TEST(Keyframes, TwoKeysAtOneTimeJumpThere) {
  Keyframes<float> keys{{0, 0}, {1, 1}, {1, 5}, {2, 5}};
  EXPECT_NEAR(keys.Evaluate(0.999f), 1, 1e-2f);
  EXPECT_FLOAT_EQ(keys.Evaluate(1), 5);
}

TEST(Keyframes, ColoursAndVectorsBlendPerChannel) {
  const auto colour = Keyframes<Color>::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 0});
  EXPECT_EQ(colour.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  const Keyframes<Vector3> path{{0, {0, 0, 0}}, {2, {4, -2, 1}}};
  EXPECT_EQ(path.Evaluate(0.5f), (Vector3{1, -0.5f, 0.25f}));
}

TEST(Keyframes, ValuesThatCannotBlendHoldUntilTheNextKey) {
  const Keyframes<std::string> names{{0, "a"}, {0.5f, "b"}, {1, "c"}};
  const struct {
    float time;
    const char* value;
  } cases[] = {{-1, "a"}, {0.49f, "a"}, {0.5f, "b"}, {0.99f, "b"}, {1, "c"}, {5, "c"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(names.Evaluate(c.time), c.value);
    EXPECT_EQ(names.KeyAt(c.time).value, c.value);
  }
}

}  // namespace
}  // namespace forno_test
