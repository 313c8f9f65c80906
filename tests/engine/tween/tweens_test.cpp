#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

// A scene object with one value to tween.
class Prop : public Object {
 public:
  float x = 0, y = 0;
};

class TweenManagement : public TweenTest {
 protected:
  Tween MoveX(Prop& p, float end, float duration) { return Linear(p.x, end, duration).SetTarget(&p); }
};

struct CompleteCase {
  const char* name;
  bool complete;
  float killedX;
  std::vector<std::string> log;
};
const CompleteCase kCompleteCases[] = {
    {"stay", false, 5, {"a.kill", "a2.kill"}},
    {"complete", true, 10, {"a.complete", "a.kill", "a2.complete", "a2.kill"}},
};

TEST_F(TweenManagement, KillByTargetEndsOnlyThatTargetsTopLevelTweens) {
  for (const CompleteCase& c : kCompleteCases) {
    SCOPED_TRACE(c.name);
    Tweens::KillAll();
    log.clear();
    Prop a, b;
    float free = 0, nested = 0;
    MoveX(a, 10, 1).OnComplete(Note("a.complete")).OnKill(Note("a.kill"));
    Tweens::Sequence().Append(Linear(a.y, 10, 1)).SetTarget(&a).OnComplete(Note("a2.complete")).OnKill(Note("a2.kill"));
    MoveX(b, 10, 1);
    Linear(free, 10, 1);
    // Inside a sequence without a target, a tween on A goes with its sequence, not with A.
    Tweens::Sequence().Append(Linear(nested, 10, 1).SetTarget(&a));
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(Tweens::Kill(&a, c.complete), 2);
    EXPECT_EQ(a.x, c.killedX);
    EXPECT_EQ(a.y, c.killedX);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(a.x, c.killedX);
    EXPECT_EQ(a.y, c.killedX);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(free, 10);
    EXPECT_EQ(nested, 10);
  }
}

TEST_F(TweenManagement, KillAllEndsEveryTween) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    log.clear();
    float x = 0, y = 0;
    Linear(x, 10, 1).OnComplete(Note("x.complete")).OnKill(Note("x.kill"));
    Tweens::Sequence().Append(Linear(y, 10, 1)).AppendCallback(Note("cb")).OnKill(Note("seq.kill"));
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(Tweens::KillAll(complete), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    const float end = complete ? 10.0f : 5.0f;
    EXPECT_EQ(x, end);
    EXPECT_EQ(y, end);
    const std::vector<std::string> expected = complete ? std::vector<std::string>{"x.complete", "x.kill", "seq.kill"}
                                                       : std::vector<std::string>{"x.kill", "seq.kill"};
    EXPECT_EQ(log, expected);
    Step(60);
    EXPECT_EQ(x, end);
  }
}

TEST_F(TweenManagement, KillIfAsksAboutEachTargetAndNullptrForTweensWithout) {
  Prop kept, dropped;
  float free = 0;
  MoveX(kept, 10, 1);
  MoveX(dropped, 10, 1);
  Linear(free, 10, 1);
  int askedAboutNone = 0;
  const int killed = Tweens::KillIf([&](const Object* target) {
    if (!target) ++askedAboutNone;
    return target == &dropped;
  });
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(askedAboutNone, 1);
  Tweens::Update(1, 1);
  EXPECT_EQ(kept.x, 10);
  EXPECT_EQ(dropped.x, 0);
  EXPECT_EQ(free, 10);
}

TEST_F(TweenManagement, ActiveCountCountsTopLevelTweensUntilTheyEnd) {
  float x = 0, y = 0, z = 0;
  Linear(x, 1, 1);
  Tweens::Sequence().Append(Linear(y, 1, 1)).Append(Linear(z, 1, 1));
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  Tweens::Update(1, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Tweens::Update(1, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagement, ScaledTweensStepBeforeUnscaledOnes) {
  float x = 0, y = 0;
  Linear(x, 1, 1).SetUpdate(true).OnUpdate(Note("unscaled"));
  Linear(y, 1, 1).OnUpdate(Note("scaled"));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"scaled", "unscaled"}));
}

TEST_F(TweenManagement, TweenMadeDuringAnUpdateFirstStepsInTheNextOne) {
  float x = 0, y = 0;
  Linear(x, 1, 1).OnComplete([&] { Linear(y, 10, 1); });
  Tweens::Update(1, 1);
  EXPECT_EQ(y, 0);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(y, 5, 1e-5f);
}

struct DeadTargetCase {
  const char* name;
  float delay;
  float wrongValue;  // what x would read had the dead target been touched
};

TEST_F(TweenManagement, TweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
  const DeadTargetCase cases[] = {{"running", 0, 5}, {"still in its delay", 1, 0}};
  for (const DeadTargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto prop = std::make_unique<Prop>();
    int reads = 0, writes = 0;
    Prop* p = prop.get();
    Tween t = Tweens::To(
                  [&, p] {
                    ++reads;
                    return p->x;
                  },
                  [&, p](float v) {
                    ++writes;
                    p->x = v;
                  },
                  10, 1)
                  .SetTarget(p)
                  .SetDelay(c.delay)
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Tweens::Update(0.25f, 0.25f);
    const int readsBefore = reads, writesBefore = writes;
    const size_t logged = log.size();
    prop.reset();
    Tweens::Update(0.25f, 0.25f);
    Tweens::Update(10, 10);
    EXPECT_EQ(reads, readsBefore);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(log.size(), logged);  // no update, no complete, no kill
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenManagement, NestedTweenWithADestroyedTargetGoesQuietWhileItsSequenceCarriesOn) {
  auto prop = std::make_unique<Prop>();
  Prop* p = prop.get();
  int writes = 0;
  float y = 0;
  Tweens::Sequence()
      .Append(Tweens::To([p] { return p->x; },
                         [&, p](float v) {
                           ++writes;
                           p->x = v;
                         },
                         10, 1)
                  .SetTarget(p)
                  .OnComplete(Note("prop.complete")))
      .Join(Linear(y, 10, 2))
      .OnComplete(Note("sequence.complete"));
  Tweens::Update(0.5f, 0.5f);
  const int writesBefore = writes;
  prop.reset();
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(writes, writesBefore);
  EXPECT_NEAR(y, 5, 1e-5f);
  Tweens::Update(1, 1);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(log, std::vector<std::string>{"sequence.complete"});
}

}  // namespace
}  // namespace forno_test
