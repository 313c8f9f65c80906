#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class TweenMotion : public TweenTest {
 protected:
  // Steps a tween of v through in frames of DT, returning every value it took.
  std::vector<Vector3> Trace(Tween t, float dt) {
    std::vector<Vector3> seen;
    t.OnUpdate([this, &seen] { seen.push_back(v); });
    while (t.IsActive()) Tweens::Update(dt, dt);
    return seen;
  }
  std::function<Vector3()> Get() {
    return [this] { return v; };
  }
  std::function<void(Vector3)> Set() {
    return [this](Vector3 x) { v = x; };
  }
  // Local extremes of one axis along a trace.
  static int TurningPoints(const std::vector<Vector3>& trace, float Vector3::*axis) {
    int turns = 0;
    float lastMove = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
      const float move = trace[i].*axis - trace[i - 1].*axis;
      if (move == 0) continue;
      if (lastMove != 0 && (move > 0) != (lastMove > 0)) ++turns;
      lastMove = move;
    }
    return turns;
  }

  Vector3 v{};
};

struct PunchCase {
  const char* name;
  Vector3 start, punch;
  float duration;
  int vibrato;
  float elasticity;
};
const PunchCase kPunches[] = {
    {"scale pop", {1, 1, 1}, {0.3f, 0.3f, 0}, 0.4f, 10, 1},
    {"long wobble", {2, -3, 0}, {0, 1, 0}, 2, 6, 0.5f},
    {"stiff", {0, 0, 0}, {0, 0, 25}, 0.3f, 20, 0},
    {"single swing", {5, 5, 5}, {1, 2, 3}, 0.05f, 10, 1},
};

TEST_F(TweenMotion, PunchEndsExactlyAtItsStartWhateverTheFrames) {
  for (const PunchCase& c : kPunches)
    for (const float dt : {1.0f / 60, 0.013f, 100.0f}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(dt);
      v = c.start;
      Tween t = Tweens::Punch(Get(), Set(), c.punch, c.duration, c.vibrato, c.elasticity);
      Trace(t, dt);
      EXPECT_EQ(v, c.start);
    }
}

TEST_F(TweenMotion, PunchSwingsAboutVibratoTimesDurationAndShrinks) {
  v = {};
  const std::vector<Vector3> trace = Trace(Tweens::Punch(Get(), Set(), {1, 0, 0}, 1, 8), 1.0f / 600);
  EXPECT_NEAR(TurningPoints(trace, &Vector3::x), 8, 1);
  const auto peak = [&](size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, std::fabs(trace[i].x));
    return m;
  };
  EXPECT_NEAR(peak(0, trace.size()), 1, 0.01f);
  EXPECT_LT(peak(trace.size() * 3 / 4, trace.size()), peak(0, trace.size() / 4) / 2);
}

TEST_F(TweenMotion, ElasticityScalesTheBackSwings) {
  float deepest[3];
  const float elasticities[] = {0, 0.5f, 1};
  for (int i = 0; i < 3; ++i) {
    v = {};
    const std::vector<Vector3> trace =
        Trace(Tweens::Punch(Get(), Set(), {1, 0, 0}, 1, 10, elasticities[i]), 1.0f / 600);
    deepest[i] = std::min_element(trace.begin(), trace.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; })->x;
  }
  EXPECT_GE(deepest[0], 0);  // no back-swing goes past the start
  EXPECT_LT(deepest[1], -0.3f);
  EXPECT_LT(deepest[2], deepest[1] - 0.3f);
}

TEST_F(TweenMotion, ShakeStaysWithinItsStrengthAndEndsExactlyAtItsStart) {
  const Vector3 start{3, 4, 0}, strength{0.5f, 0.25f, 10};
  for (const float dt : {1.0f / 60, 100.0f}) {
    SCOPED_TRACE(dt);
    v = start;
    for (const Vector3 p : Trace(Tweens::Shake(Get(), Set(), 1, strength), dt)) {
      EXPECT_LE(std::fabs(p.x - start.x), strength.x + 1e-5f);
      EXPECT_LE(std::fabs(p.y - start.y), strength.y + 1e-5f);
      EXPECT_LE(std::fabs(p.z - start.z), strength.z + 1e-4f);
    }
    EXPECT_EQ(v, start);
  }
}

TEST_F(TweenMotion, ShakeRepeatsExactlyForTheSameSeed) {
  std::vector<Vector3> runs[3];
  const uint32_t seeds[] = {7, 7, 8};
  for (int i = 0; i < 3; ++i) {
    Random::InitState(seeds[i]);
    v = {};
    runs[i] = Trace(Tweens::Shake(Get(), Set(), 0.5f, {1, 1, 0}), 1.0f / 60);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

TEST_F(TweenMotion, ShakeFadesOutOnlyWhenAskedTo) {
  for (const bool fadeOut : {true, false}) {
    SCOPED_TRACE(fadeOut);
    v = {};
    const std::vector<Vector3> trace = Trace(Tweens::Shake(Get(), Set(), 1, {1, 1, 0}, 20, 90, fadeOut), 1.0f / 600);
    float late = 0;
    for (size_t i = trace.size() * 8 / 10; i < trace.size() * 95 / 100; ++i)
      late = std::max(late, trace[i].magnitude());
    if (fadeOut)
      EXPECT_LT(late, 0.25f);
    else
      EXPECT_GT(late, 0.9f);
  }
}

TEST_F(TweenMotion, ShakeOfDepthAloneSwingsBackAndForth) {
  v = {};
  const std::vector<Vector3> trace = Trace(Tweens::Shake(Get(), Set(), 1, {0, 0, 20}, 10, 30), 1.0f / 600);
  EXPECT_NEAR(TurningPoints(trace, &Vector3::z), 10, 2);
}

TEST_F(TweenMotion, JumpHopsItsNumberOfTimesAndLandsExactlyOnTheEnd) {
  const Vector3 start{0, 1, 0}, end{6, 1, 0};
  for (const float dt : {1.0f / 600, 100.0f}) {
    SCOPED_TRACE(dt);
    v = start;
    const std::vector<Vector3> trace = Trace(Tweens::Jump(Get(), Set(), end, 2, 3, 1.5f), dt);
    EXPECT_EQ(v, end);
    if (dt > 1) continue;
    EXPECT_EQ(TurningPoints(trace, &Vector3::y), 5);  // three tops and two landings between them
    const float top = std::max_element(trace.begin(), trace.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; })->y;
    EXPECT_NEAR(top, start.y + 2, 0.01f);
  }
}

TEST_F(TweenMotion, ShapesNestedInASequenceEndWhereTheyShould) {
  v = {1, 1, 1};
  Tweens::Sequence()
      .Append(Tweens::Punch(Get(), Set(), {0.5f, 0.5f, 0}, 0.3f))
      .Append(Tweens::Shake(Get(), Set(), 0.3f, {1, 1, 0}))
      .Append(Tweens::Jump(Get(), Set(), {4, 1, 1}, 1, 2, 0.5f));
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NE(v, (Vector3{1, 1, 1}));
  Tweens::Update(100, 100);
  EXPECT_EQ(v, (Vector3{4, 1, 1}));
}

}  // namespace
}  // namespace forno_test
