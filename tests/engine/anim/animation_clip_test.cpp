#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace forno_test {
namespace {

using namespace engine;

TEST(AnimationClip, ItsLengthIsItsLastKeyUnlessSetLonger) {
  AnimationClip clip("nod", true);
  clip.Rotation("head", {{0, 0}, {0.4f, 10}, {0.8f, 0}});
  clip.Scale("", {{0, {1, 1, 1}}, {0.6f, {1.1f, 0.9f, 1}}});
  EXPECT_FLOAT_EQ(clip.length(), 0.8f);
  clip.SetLength(0.5f);  // shorter than the keys: the keys win
  EXPECT_FLOAT_EQ(clip.length(), 0.8f);
  clip.SetLength(1.2f);  // a rest after the nod before it loops
  EXPECT_FLOAT_EQ(clip.length(), 1.2f);
}

TEST(AnimationClip, LoopingWrapsTheTimeAndOtherwiseItHoldsTheEnd) {
  AnimationClip clip("step");
  clip.Position("", {{0, {0, 0, 0}}, {2, {1, 0, 0}}});
  const struct {
    bool loop;
    float time, local;
  } cases[] = {{false, -1, 0}, {false, 1, 1}, {false, 5, 2}, {true, 1, 1}, {true, 2.5f, 0.5f}, {true, 6.25f, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loop) + " " + std::to_string(c.time));
    clip.loop = c.loop;
    EXPECT_NEAR(clip.LocalTime(c.time), c.local, 1e-5f);
  }
}

TEST(AnimationClip, CurvesWithoutKeysAndBadLengthsGetOneLineEach) {
  Log::SetEcho(false);
  LogCapture log;
  AnimationClip clip("empty");
  clip.Tint("body", {});
  clip.SetLength(-2);
  EXPECT_TRUE(clip.colors().empty());
  EXPECT_FLOAT_EQ(clip.length(), 0);
  EXPECT_FLOAT_EQ(clip.LocalTime(3), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'empty'"), 2);
}

}  // namespace
}  // namespace forno_test
