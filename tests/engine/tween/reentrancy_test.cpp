#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class TweenReentrancy : public TweenTest {};

struct SelfKillCase {
  const char* name;
  const char* hook;  // the callback that kills its own tween
  bool complete;
  float x;  // x goes 0 → 10 in each of 3 loops of 1 s
  std::vector<std::string> log;
};

TEST_F(TweenReentrancy, TweenKilledFromItsOwnCallbackNeverCallsBackAgain) {
  const SelfKillCase cases[] = {
      {"start", "start", false, 0, {"start", "kill"}},
      {"update", "update", false, 5, {"start", "update", "kill"}},
      {"step", "step", false, 10, {"start", "update", "step", "kill"}},
      {"start, completing", "start", true, 10, {"start", "complete", "kill"}},
      {"update, completing", "update", true, 10, {"start", "update", "complete", "kill"}},
      {"step, completing", "step", true, 10, {"start", "update", "step", "complete", "kill"}},
  };
  for (const SelfKillCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    float x = 0;
    Tween t = Linear(x, 10, 1).SetLoops(3);
    auto noteThenKill = [&, t, c](const char* hook) {
      return [&, t, hook, c] {
        log.push_back(hook);
        if (std::string(hook) == c.hook) t.Kill(c.complete);
      };
    };
    t.OnStart(noteThenKill("start"))
        .OnUpdate(noteThenKill("update"))
        .OnStepComplete(noteThenKill("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Tweens::Update(c.x == 5 ? 0.5f : 1.0f, 1);
    Tweens::Update(100, 100);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenReentrancy, CallbackKillingAnotherTweenStopsItBeforeOrAfterItsTurn) {
  float x = 0, y = 0, z = 0;
  Tween last;
  Tween first = Linear(x, 10, 1).OnUpdate(Note("first.update")).OnKill(Note("first.kill"));
  Linear(y, 10, 1).OnUpdate([&] {
    log.push_back("middle.update");
    first.Kill();  // already stepped this frame
    last.Kill();   // not yet stepped this frame
  });
  last = Linear(z, 10, 1).OnUpdate(Note("last.update")).OnKill(Note("last.kill"));
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first.update", "middle.update", "first.kill", "last.kill"}));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(z, 0);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(z, 0);
}

TEST_F(TweenReentrancy, KillAllFromACallbackStopsEveryTweenIncludingTheCaller) {
  float x = 0, y = 0;
  Linear(x, 10, 1).OnUpdate([&] { Tweens::KillAll(); }).OnComplete(Note("x.complete"));
  Linear(y, 10, 1).OnUpdate(Note("y.update"));
  Tweens::Update(0.5f, 0.5f);
  Tweens::Update(1, 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenReentrancy, SequenceKilledByItsOwnCallbackStartsNothingAfterIt) {
  float x = 0;
  Tween seq = Tweens::Sequence();
  seq.AppendCallback([&] { seq.Kill(); }).Append(Linear(x, 10, 1).OnStart(Note("after.start")));
  Tweens::Update(5, 5);
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenReentrancy, CompleteFromItsOwnCallbackHappensOnceTheStepHasUnwound) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetLoops(2);
  t.OnUpdate([&] {
     log.push_back("update");
     t.Complete();
   }).OnComplete(Note("complete"));
  Tweens::Update(0.25f, 0.25f);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"update", "complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenReentrancy, RestartFromOnCompleteKeepsItGoing) {
  float x = 0;
  int completes = 0;
  Tween t = Linear(x, 10, 1);
  t.OnComplete([&] {
    if (++completes < 3) t.Restart();
  });
  Tweens::Update(1, 1);
  Tweens::Update(1, 1);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 5, 1e-5f);
  EXPECT_TRUE(t.IsPlaying());
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenReentrancy, PauseFromACallbackStopsAHugeStepThere) {
  float x = 0;
  Tween t = Linear(x, 10, 1).SetLoops(5);
  t.OnStepComplete([&] {
    log.push_back("step");
    t.Pause();
  });
  Tweens::Update(100, 100);
  EXPECT_EQ(log, std::vector<std::string>{"step"});
  EXPECT_EQ(x, 10);
  t.Play();
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 5, 1e-5f);
}

TEST_F(TweenReentrancy, PausedFromItsLastStepItStillCompletesAndCanBeCompletedLater) {
  float x = 0, y = 0;
  Tween last = Linear(x, 10, 1);
  last.OnStepComplete([&] { last.Pause(); }).OnComplete(Note("x.complete")).OnKill(Note("x.kill"));
  Tween early = Linear(y, 10, 1).SetLoops(2, LoopType::Yoyo);
  early.OnStepComplete([&] { early.Pause(); }).OnComplete(Note("y.complete"));
  Tweens::Update(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"x.complete", "x.kill"}));
  EXPECT_EQ(y, 10);
  early.Complete();  // back down the yoyo to its end
  EXPECT_EQ(y, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"x.complete", "x.kill", "y.complete"}));
}

TEST_F(TweenReentrancy, UpdateFromInsideACallbackIsRefused) {
  float x = 0;
  LogCapture capture;
  Linear(x, 10, 1).OnUpdate([] { Tweens::Update(0.25f, 0.25f); });
  Tweens::Update(0.25f, 0.25f);
  EXPECT_NEAR(x, 2.5f, 1e-5f);
  EXPECT_EQ(capture.Count("Tweens::Update"), 1);
}

}  // namespace
}  // namespace forno_test
