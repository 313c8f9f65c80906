// The common tween is stepped through the inside of its loops by the manager's dense lane rather
// than by its record. A tween with an OnUpdate always steps through its record, so a pair of
// tweens alike but for that shows the two ways land on the very same values, whether they set
// through std::functions or through a target's property (what the shortcuts use).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class HotTweenTest : public TweenTest {};

class Prop : public Object {
 public:
  Vector3 v{1, 2, 3};
};

// Keeps every value set on it, in order.
class Recorder : public Object {
 public:
  std::vector<Vector3> sets = std::vector<Vector3>(1, Vector3{1, 2, 3});
};

struct LaneCase {
  const char* name;
  Ease ease;
  int loops;
  LoopType type;
  float duration = 0.7f;
  bool steady = false;  // every frame 1/60 s, so loops end on a frame (or a rounding away)
};

const LaneCase kLaneCases[] = {
    {"linear yoyo forever", Ease::Linear, -1, LoopType::Yoyo},
    {"out quad restart", Ease::OutQuad, 3, LoopType::Restart},
    {"in back (dips below the start) yoyo", Ease::InBack, 4, LoopType::Yoyo},
    {"out back (overshoots) incremental", Ease::OutBack, 3, LoopType::Incremental},
    {"out elastic yoyo", Ease::OutElastic, 2, LoopType::Yoyo},
    {"in out bounce incremental forever", Ease::InOutBounce, -1, LoopType::Incremental},
    {"out quad yoyo forever, ends on frames", Ease::OutQuad, -1, LoopType::Yoyo, 0.5f, true},
    {"in quad restart, ends on frames", Ease::InQuad, 5, LoopType::Restart, 0.25f, true},
    {"linear yoyo, ends on frames", Ease::Linear, 7, LoopType::Yoyo, 0.75f, true},
};

TEST_F(HotTweenTest, SetsTheSameValuesAsItsRecordFrameByFrame) {
  for (const LaneCase& c : kLaneCases) {
    SCOPED_TRACE(c.name);
    Tweens::KillAll();
    std::vector<Vector3> hot{{1, 2, 3}}, cold{{1, 2, 3}};  // every value set, in order
    Recorder hotProperty, coldProperty;
    const auto loop = [&](Tween t) { return t.SetEase(c.ease).SetLoops(c.loops, c.type); };
    const auto start = [&](std::vector<Vector3>& sets) {
      return loop(Tweens::To([&sets] { return sets.back(); }, [&sets](Vector3 x) { sets.push_back(x); },
                             Vector3{4, -6, 0.5f}, c.duration));
    };
    const auto startProperty = [&](Recorder& r) {
      return loop(Tweens::To(
          &r, [](Recorder& x) { return x.sets.back(); }, [](Recorder& x, Vector3 v) { x.sets.push_back(v); },
          Vector3{4, -6, 0.5f}, c.duration));
    };
    start(hot);
    start(cold).OnUpdate([] {});
    startProperty(hotProperty);
    startProperty(coldProperty).OnUpdate([] {});
    // Uneven frames, a paused one among them, that land on loop ends only by chance.
    const float frames[] = {1.0f / 60, 1.0f / 30, 0, 0.013f, 1.0f / 60, 0.05f};
    for (int i = 0; i < 240; ++i) {
      const float dt = c.steady ? 1.0f / 60 : frames[i % 6];
      Tweens::Update(dt, dt);
      ASSERT_EQ(hot, cold) << "frame " << i;
      ASSERT_EQ(hotProperty.sets, cold) << "frame " << i;
      ASSERT_EQ(coldProperty.sets, cold) << "frame " << i;
    }
  }
}

TEST_F(HotTweenTest, ASetterThatStartsTweensKeepsStepping) {
  float x = 0, made = 0;
  int started = 0;
  Tweens::To([&x] { return x; },
             [&](float v) {
               x = v;
               if (started++ < 200) Linear(made, 1, 100);
             },
             10, 1)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  Step(150);
  EXPECT_NEAR(x, 5, 1e-3f);
  EXPECT_EQ(Tweens::ActiveCount(), 1 + started);
}

TEST_F(HotTweenTest, ItsHandleSeesAndChangesWhereItIsBetweenFrames) {
  Vector3 v{};
  Tween t = Tweens::To([&v] { return v; }, [&v](Vector3 x) { v = x; }, Vector3{10, 0, 0}, 1).SetEase(Ease::Linear);
  Step(30, 0.01f);
  EXPECT_NEAR(t.Elapsed(), 0.3f, 1e-5f);
  EXPECT_NEAR(v.x, 3, 1e-4f);
  t.SetEase(Ease::InQuad);  // from here on the curve changes, not the time played
  Step(20, 0.01f);
  EXPECT_NEAR(v.x, 2.5f, 1e-4f);
  t.Pause();
  Step(20, 0.01f);
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);
  t.Play();
  Step(60, 0.01f);
  EXPECT_EQ(v.x, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(HotTweenTest, GoesQuietAsSoonAsItsTargetIsDestroyedBetweenFrames) {
  auto prop = std::make_unique<Prop>();
  Prop* p = prop.get();
  int writes = 0;
  Tween t = Tweens::To([p] { return p->v; },
                       [p, &writes](Vector3 x) {
                         ++writes;
                         p->v = x;
                       },
                       Vector3{}, 1)
                .SetTarget(p)
                .OnKill(Note("kill"));
  Step(10);
  const int before = writes;
  prop.reset();
  Step(10);
  EXPECT_EQ(writes, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.empty());
}

// A property whose setter completes its own tween half-way.
class SelfEnding : public Object {
 public:
  float x = 0;
  Tween self;
};

TEST_F(HotTweenTest, APropertySetterMayCompleteItsOwnTween) {
  SelfEnding e;
  e.self = Tweens::To(
               &e, [](SelfEnding& s) { return s.x; },
               [](SelfEnding& s, float v) {
                 s.x = v;
                 if (v > 5 && v < 10) s.self.Complete();
               },
               10.0f, 1)
               .SetEase(Ease::Linear)
               .OnComplete(Note("complete"));
  Step(40);
  EXPECT_EQ(e.x, 10);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(e.self.IsActive());
}

TEST_F(HotTweenTest, KilledByAnotherTweensCallbackItStopsThatFrame) {
  Vector3 a{}, b{};
  Tween hot;
  Tweens::To([&a] { return a; }, [&a](Vector3 x) { a = x; }, Vector3{10, 0, 0}, 1).OnUpdate([&] {
    if (a.x > 5) hot.Kill(true);
  });
  hot = Tweens::To([&b] { return b; }, [&b](Vector3 x) { b = x; }, Vector3{0, 10, 0}, 1).OnComplete(Note("complete"));
  Step(60 * 2);
  EXPECT_EQ(b.y, 10);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(hot.IsActive());
}

}  // namespace
}  // namespace forno_test
