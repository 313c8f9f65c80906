#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class ValueTween : public TweenTest {};

// One case per value type a tween can move: where it starts, where it ends, and halfway.
template <class T>
struct ValueCase;
template <>
struct ValueCase<float> {
  static constexpr float start = 0.1f, end = 0.3f, half = 0.2f;
};
template <>
struct ValueCase<Vector2> {
  static constexpr Vector2 start{0.1f, -2}, end{0.7f, 4}, half{0.4f, 1};
};
template <>
struct ValueCase<Vector3> {
  static constexpr Vector3 start{0.1f, -2, 5}, end{0.7f, 4, -5}, half{0.4f, 1, 0};
};
template <>
struct ValueCase<Color> {
  static constexpr Color start{0.1f, 0.2f, 0.3f, 1}, end{0.9f, 0.6f, 0.7f, 0}, half{0.5f, 0.4f, 0.5f, 0.5f};
};

float Gap(float a, float b) { return std::fabs(a - b); }
float Gap(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
float Gap(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
float Gap(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}

template <class T>
class TweenValueType : public TweenTest {};
using ValueTypes = ::testing::Types<float, Vector2, Vector3, Color>;
TYPED_TEST_SUITE(TweenValueType, ValueTypes);

TYPED_TEST(TweenValueType, PassesHalfwayAndEndsExactlyAtTheEnd) {
  using C = ValueCase<TypeParam>;
  TypeParam v = C::start;
  Tweens::To([&] { return v; }, [&](TypeParam x) { v = x; }, C::end, 1).SetEase(Ease::Linear);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_LT(Gap(v, C::half), 1e-5f);
  // Uneven frames that do not add up to the duration exactly.
  for (int i = 0; i < 7; ++i) Tweens::Update(0.0731f, 0.0731f);
  EXPECT_EQ(v, C::end);
}

TEST_F(ValueTween, EasesWithOutQuadUnlessToldOtherwise) {
  float x = 0;
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10, 1);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 7.5f, 1e-4f);
}

TEST_F(ValueTween, ReadsItsStartValueAndRunsOnStartOnlyWhenTheDelayIsOver) {
  float x = 0;
  Linear(x, 10, 1).SetDelay(1).OnStart(Note("start"));
  Tweens::Update(0.5f, 0.5f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(x, 0);
  x = 4;  // moved by something else during the delay
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 7, 1e-5f);
  Step(120);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
}

TEST_F(ValueTween, RelativeEndIsAnOffsetFromTheStart) {
  float x = 3;
  Linear(x, 2, 1).SetRelative();
  Tweens::Update(1, 1);
  EXPECT_EQ(x, 5);
}

TEST_F(ValueTween, CustomCurveDecidesProgressAndItsOwnEnds) {
  float x = 0;
  Linear(x, 10, 1).SetEase([](float t) { return t * t; });
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 2.5f, 1e-5f);

  float y = 0;
  Linear(y, 10, 1).SetEase([](float t) { return std::sin(t * kPi); });  // there and back
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(y, 10, 1e-4f);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(y, 0, 1e-4f);
}

TEST_F(ValueTween, OvershootingEaseGoesPastTheEndAndSettlesOnIt) {
  float x = 0;
  Linear(x, 10, 1).SetEase(Ease::OutBack);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_GT(x, 10);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(x, 10);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float at[4];  // x after 0.5, 1.5, 2.5 and 10 seconds; x goes 0 → 10 in 1 s
  int stepCompletes;
};

const LoopCase kLoopCases[] = {
    {"Restart", LoopType::Restart, 3, {5, 5, 5, 10}, 3},
    {"Yoyo", LoopType::Yoyo, 3, {5, 5, 5, 10}, 3},
    {"YoyoEven", LoopType::Yoyo, 2, {5, 5, 0, 0}, 2},
    {"Incremental", LoopType::Incremental, 3, {5, 15, 25, 30}, 3},
};

TEST_F(ValueTween, LoopsPlayAgainBackOrFurtherAndCountEveryStep) {
  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(c.name);
    Tweens::KillAll();
    log.clear();
    float x = 0;
    Linear(x, 10, 1).SetLoops(c.loops, c.type).OnStepComplete(Note("step")).OnComplete(Note("complete"));
    const float times[] = {0.5f, 1.5f, 2.5f, 10};
    float now = 0;
    for (int i = 0; i < 4; ++i) {
      Tweens::Update(times[i] - now, times[i] - now);
      now = times[i];
      EXPECT_NEAR(x, c.at[i], 1e-4f) << "at " << now;
    }
    std::vector<std::string> expected(c.stepCompletes, "step");
    expected.push_back("complete");
    EXPECT_EQ(log, expected);
  }
}

TEST_F(ValueTween, YoyoPlaysTheSecondLoopBackwards) {
  float x = 0;
  Linear(x, 10, 1).SetLoops(2, LoopType::Yoyo);
  Tweens::Update(1.25f, 1.25f);
  EXPECT_NEAR(x, 7.5f, 1e-4f);
}

TEST_F(ValueTween, EndlessLoopsNeverComplete) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetLoops(-1).OnComplete(Note("complete"));
  for (int i = 0; i < 41; ++i) Tweens::Update(0.25f, 0.25f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(ValueTween, OneHugeStepRunsEveryLoopsCallbacksInOrder) {
  float x = 0;
  Linear(x, 10, 1)
      .SetLoops(3)
      .SetDelay(2)
      .OnStart(Note("start"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Tweens::Update(1000, 1000);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct KillCase {
  const char* name;
  bool complete;
  float x;
  std::vector<std::string> log;
};

TEST_F(ValueTween, KillCompletingJumpsToTheEndAndRunsOnCompleteOtherwiseOnlyOnKill) {
  const KillCase cases[] = {
      {"kill", false, 4, {"kill"}},
      {"kill completing", true, 10, {"complete", "kill"}},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    float x = 0;
    Tween t = Linear(x, 10, 1).SetLoops(2).OnComplete(Note("complete")).OnKill(Note("kill"));
    t.OnStepComplete(Note("step"));
    Tweens::Update(0.4f, 0.4f);
    t.Kill(c.complete);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(t.IsActive());
    Step(120);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(ValueTween, CompleteEndsAnEndlessTweenWithItsCurrentLoop) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetLoops(-1, LoopType::Incremental).OnComplete(Note("complete"));
  Tweens::Update(2.5f, 2.5f);
  t.Complete();
  EXPECT_EQ(x, 30);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ValueTween, PausedTweenHoldsUntilPlayed) {
  float x = 0;
  Tween t = Linear(x, 10, 1);
  Tweens::Update(0.25f, 0.25f);
  t.Pause();
  Step(30);
  EXPECT_NEAR(x, 2.5f, 1e-5f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  t.Play();
  Tweens::Update(0.25f, 0.25f);
  EXPECT_NEAR(x, 5, 1e-5f);
}

TEST_F(ValueTween, WithoutAutoKillAFinishedTweenStaysAndCanRestart) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetDelay(0.5f).SetAutoKill(false).OnStart(Note("start")).OnComplete(Note("complete"));
  Tweens::Update(2, 2);
  EXPECT_EQ(x, 10);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(t.IsPlaying());
  Tweens::Update(0.5f, 0.5f);  // the delay again
  EXPECT_EQ(x, 0);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 5, 1e-5f);
  Tweens::Update(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "complete"}));
}

TEST_F(ValueTween, ElapsedLeavesOutTheDelayAndDurationCountsLoops) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetDelay(1).SetLoops(3);
  EXPECT_EQ(t.Duration(), 3);
  Tweens::Update(2.5f, 2.5f);
  EXPECT_NEAR(t.Elapsed(), 1.5f, 1e-5f);
}

TEST_F(ValueTween, ZeroDurationSetsTheEndAtTheFirstUpdate) {
  float x = 0;
  Linear(x, 10, 0).OnComplete(Note("complete"));
  Tweens::Update(0.01f, 0.01f);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

struct ClockCase {
  const char* name;
  bool unscaled;
  float scaledDelta, unscaledDelta;
  float x;
};

TEST_F(ValueTween, EachTweenMovesOnlyWithItsOwnClock) {
  const ClockCase cases[] = {
      {"scaled, game paused", false, 0, 0.5f, 0},
      {"scaled, game running", false, 0.5f, 0.5f, 5},
      {"unscaled, game paused", true, 0, 0.5f, 5},
      {"unscaled, real time stopped", true, 0.5f, 0, 0},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    float x = 0;
    Tween t = Linear(x, 10, 1).SetUpdate(c.unscaled);
    Tweens::Update(c.scaledDelta, c.unscaledDelta);
    EXPECT_NEAR(x, c.x, 1e-5f);
    t.Kill();
  }
}

TEST_F(ValueTween, DelayedCallRunsOnceAfterItsDelayOnItsClock) {
  Tweens::DelayedCall(1, Note("scaled"));
  Tweens::DelayedCall(1, Note("unscaled"), true);
  Tweens::Update(0, 0.9f);
  EXPECT_TRUE(log.empty());
  Tweens::Update(0, 0.2f);
  EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
  Tweens::Update(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
  Step(60);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ValueTween, DefaultHandleReadsInactiveAndIgnoresCalls) {
  Tween none;
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());
  none.SetDelay(1).OnComplete(Note("complete")).Kill(true);
  EXPECT_EQ(none.Duration(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(ValueTween, StaleHandleNeverReachesTheTweenThatTookItsPlace) {
  float x = 0, y = 0;
  Tween old = Linear(x, 10, 1);
  old.Kill();
  Step();  // the dead tween is dropped and its record freed for reuse
  Tween fresh = Linear(y, 10, 1);
  EXPECT_NE(old, fresh);
  EXPECT_FALSE(old.IsActive());
  old.SetDelay(5).SetLoops(3).OnComplete(Note("old"));
  old.Pause();
  old.Kill(true);
  EXPECT_TRUE(fresh.IsPlaying());
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(y, 5, 1e-5f);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(y, 10);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace forno_test
