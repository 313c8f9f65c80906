#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class TweenSequence : public TweenTest {
 protected:
  // A linear float tween whose start and end are logged under NAME.
  Tween Logged(const std::string& name, float& x, float end, float duration) {
    return Linear(x, end, duration).OnStart(Note(name + ".start")).OnComplete(Note(name + ".complete"));
  }
  // Steps in frames of DT until SECONDS have passed, noting when each log entry first appeared
  // (the time at the end of its frame).
  std::map<std::string, float> Timeline(float seconds, float dt) {
    std::map<std::string, float> seen;
    float now = 0;
    while (now < seconds) {
      Tweens::Update(dt, dt);
      now += dt;
      for (const std::string& entry : log) seen.emplace(entry, now);
    }
    return seen;
  }

  float a = 0, b = 0, c = 0, d = 0, e = 0;
  // A: 0–1, B: 1–2 with C joined 1–1.5, D inserted 0.25–0.75, a callback inserted at 0.6, an
  // interval 2–2.5, a callback appended at 2.5, then E with a delay of 0.25: 2.75–3.25.
  Tween BuildShowcase() {
    return Tweens::Sequence()
        .Append(Logged("A", a, 1, 1))
        .Append(Logged("B", b, 1, 1))
        .Join(Logged("C", c, 1, 0.5f))
        .Insert(0.25f, Logged("D", d, 1, 0.5f))
        .InsertCallback(0.6f, Note("inserted"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("appended"))
        .Append(Logged("E", e, 1, 0.5f).SetDelay(0.25f))
        .OnComplete(Note("sequence.complete"));
  }
  const std::vector<std::string> kShowcaseOrder = {
      "A.start",    "D.start",    "inserted", "D.complete", "A.complete", "B.start",           "C.start",
      "C.complete", "B.complete", "appended", "E.start",    "E.complete", "sequence.complete",
  };
};

TEST_F(TweenSequence, AppendJoinInsertIntervalsAndCallbacksHappenAtTheirTimes) {
  Tween seq = BuildShowcase();
  EXPECT_EQ(seq.Duration(), 3.25f);
  const float dt = 1.0f / 64;
  const std::map<std::string, float> seen = Timeline(4, dt);
  const std::map<std::string, float> expected = {
      {"A.start", 0},
      {"D.start", 0.25f},
      {"inserted", 0.6f},
      {"D.complete", 0.75f},
      {"A.complete", 1},
      {"B.start", 1},
      {"C.start", 1},
      {"C.complete", 1.5f},
      {"B.complete", 2},
      {"appended", 2.5f},
      {"E.start", 2.75f},
      {"E.complete", 3.25f},
      {"sequence.complete", 3.25f},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (const auto& [name, at] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(seen.count(name));
    // Noted at the end of the frame it happened in.
    EXPECT_GE(seen.at(name), at - 1e-5f);
    EXPECT_LE(seen.at(name), at + dt);
  }
}

TEST_F(TweenSequence, AnyStepSizeRunsEveryCallbackOnceInTimeOrder) {
  for (const float dt : {1.0f / 64, 0.1f, 0.37f, 1.0f, 3.0f, 1000.0f}) {
    SCOPED_TRACE(dt);
    Tweens::KillAll();
    log.clear();
    a = b = c = d = e = 0;
    BuildShowcase();
    for (float now = 0; now < 4; now += dt) Tweens::Update(dt, dt);
    EXPECT_EQ(log, kShowcaseOrder);
    EXPECT_EQ(a + b + c + d + e, 5);
  }
}

TEST_F(TweenSequence, CallbacksAtTheSameMomentRunInTheOrderTheyWereAdded) {
  Tweens::Sequence()
      .InsertCallback(1, Note("first at 1"))
      .InsertCallback(1, Note("second at 1"))
      .InsertCallback(0.5f, Note("at 0.5"))
      .AppendCallback(Note("appended at 1"))
      .InsertCallback(0, Note("at 0"));
  Tweens::Update(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.5", "first at 1", "second at 1", "appended at 1"}));
}

TEST_F(TweenSequence, ATweenAfterAnotherOfTheSameValueStartsWhereTheFirstEnded) {
  for (const int frames : {1, 3, 90}) {
    SCOPED_TRACE(frames);
    Tweens::KillAll();
    float x = 0;
    Tweens::Sequence().Append(Linear(x, 5, 1)).Append(Linear(x, 0, 1));
    for (int i = 0; i < frames; ++i) Tweens::Update(1.5f / frames, 1.5f / frames);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
  }
}

TEST_F(TweenSequence, NestedTweenStartsAfterItsOwnDelay) {
  float x = 0;
  Tweens::Sequence().AppendInterval(1).Append(Logged("A", x, 10, 1).SetDelay(0.5f));
  Tweens::Update(1.25f, 1.25f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(x, 0);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"A.start"});
  EXPECT_NEAR(x, 2.5f, 1e-4f);
}

TEST_F(TweenSequence, OwnDelayComesBeforeItsOnStart) {
  float x = 0;
  Tweens::Sequence().Append(Linear(x, 10, 1)).SetDelay(1).OnStart(Note("start"));
  Tweens::Update(0.9f, 0.9f);
  EXPECT_TRUE(log.empty());
  Tweens::Update(0.6f, 0.6f);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  EXPECT_NEAR(x, 5, 1e-4f);
}

TEST_F(TweenSequence, PrependIntervalPushesEverythingLater) {
  float x = 0;
  Tweens::Sequence().Append(Linear(x, 10, 1)).PrependInterval(0.5f).OnComplete(Note("complete"));
  Tweens::Update(0.75f, 0.75f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
  Tweens::Update(0.75f, 0.75f);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(TweenSequence, EaseRemapsTheWholeTimeline) {
  float x = 0;
  Tweens::Sequence().Append(Linear(x, 10, 1)).SetEase(Ease::InQuad);
  Tweens::Update(0.5f, 0.5f);
  EXPECT_NEAR(x, 2.5f, 1e-4f);
}

TEST_F(TweenSequence, RestartLoopsReplayNestedTweensAndCallbacks) {
  float x = 0;
  Tweens::Sequence().Append(Logged("A", x, 10, 1)).AppendCallback(Note("cb")).SetLoops(2).OnStepComplete(Note("loop"));
  Tweens::Update(1.5f, 1.5f);
  EXPECT_NEAR(x, 5, 1e-4f);  // the second loop starts again from 0
  Tweens::Update(1, 1);
  // OnStart belongs to a tween once; its OnComplete comes round with every loop.
  EXPECT_EQ(log, (std::vector<std::string>{"A.start", "A.complete", "cb", "loop", "A.complete", "cb", "loop"}));
}

TEST_F(TweenSequence, YoyoPlaysTheTimelineBackWithCallbacksOnlyGoingForward) {
  for (const int frames : {1, 7, 210}) {
    SCOPED_TRACE(frames);
    Tweens::KillAll();
    log.clear();
    float x = 0, y = 0;
    Tweens::Sequence()
        .Append(Linear(x, 10, 1))
        .AppendCallback(Note("middle"))
        .Append(Linear(y, 10, 1))
        .SetLoops(3, LoopType::Yoyo);
    for (int i = 0; i < frames; ++i) Tweens::Update(3.5f / frames, 3.5f / frames);
    // Second loop, played back, is at 0.5 of the timeline.
    EXPECT_NEAR(x, 5, 1e-3f);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    Tweens::Update(2.5f, 2.5f);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle"}));
  }
}

TEST_F(TweenSequence, NestedIncrementalTweenMovesOnWithEachOfItsLoops) {
  float x = 0;
  Tweens::Sequence().Append(Linear(x, 10, 1).SetLoops(3, LoopType::Incremental)).AppendCallback(Note("done"));
  Tweens::Update(2.5f, 2.5f);
  EXPECT_NEAR(x, 25, 1e-4f);
  Tweens::Update(1, 1);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(TweenSequence, KillCompletingSetsEveryEndAndSkipsTheCallbacksOnTheWay) {
  float x = 0, y = 0;
  Tween seq = Tweens::Sequence()
                  .Append(Logged("A", x, 10, 1))
                  .AppendCallback(Note("cb"))
                  .Append(Logged("B", y, 20, 1))
                  .OnComplete(Note("sequence.complete"))
                  .OnKill(Note("sequence.kill"));
  Tweens::Update(0.5f, 0.5f);
  log.clear();
  seq.Kill(true);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"sequence.complete", "sequence.kill"}));
  Step(120);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenSequence, NestedTweensBelongToTheSequence) {
  float x = 0;
  Tween inner = Linear(x, 10, 1);
  Tween seq = Tweens::Sequence().Append(inner);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  LogCapture capture;
  inner.Kill();
  inner.Pause();
  EXPECT_EQ(capture.Count("inside a sequence"), 2);
  EXPECT_TRUE(inner.IsActive());
  Tweens::Update(1, 1);
  EXPECT_EQ(x, 10);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, RefusesChangesOnceItPlaysAndTweensThatAlreadyBegan) {
  float x = 0, y = 0;
  Tween running = Linear(y, 10, 1);
  Tweens::Update(0.1f, 0.1f);
  LogCapture capture;
  Tween seq = Tweens::Sequence().Append(running).AppendInterval(1);
  EXPECT_EQ(capture.Count("already begun"), 1);
  Tweens::Update(0.1f, 0.1f);
  seq.Append(Linear(x, 10, 1)).AppendCallback(Note("late"));
  EXPECT_EQ(capture.Count("already playing"), 2);
  EXPECT_EQ(seq.Duration(), 1);
  EXPECT_TRUE(running.IsPlaying());
}

TEST_F(TweenSequence, ATweenLoopingForeverPlaysOnceInside) {
  float x = 0;
  LogCapture capture;
  Tween seq = Tweens::Sequence().Append(Linear(x, 10, 1).SetLoops(-1)).OnComplete(Note("complete"));
  EXPECT_EQ(capture.Count("plays once"), 1);
  EXPECT_EQ(seq.Duration(), 1);
  Tweens::Update(1, 1);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

// Random trees of sequences, tweens, intervals and callbacks, each with its own delay and
// loops. Whatever the frame length, they must run the same callbacks in the same order, and as
// many times as the tree's shape says.
class RandomTree {
 public:
  RandomTree(uint32_t seed, std::vector<std::string>& log) : rng_(seed), log_(log) {}

  // A sequence played through PLAYS times by its parents.
  Tween Build(int depth, int plays) {
    Tween seq = Tweens::Sequence();
    const int passes = Decorate(seq, plays);
    const int parts = Pick(2, 5);
    for (int i = 0; i < parts; ++i) {
      const int kind = Pick(0, depth > 0 ? 4 : 3);
      const float time = static_cast<float>(Pick(0, 20)) * 0.0713f;
      if (kind == 0) seq.AppendCallback(Callback(plays * passes));
      if (kind == 1) seq.InsertCallback(time, Callback(plays * passes));
      if (kind == 2) seq.AppendInterval(static_cast<float>(Pick(1, 5)) * 0.093f);
      if (kind == 3) Place(seq, Value(plays * passes), time);
      if (kind == 4) Place(seq, Build(depth - 1, plays * passes), time);
    }
    return seq;
  }
  // How many times each name should appear in the log.
  const std::map<std::string, int>& expected() const { return expected_; }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::function<void()> Say(const std::string& name, int times) {
    if (times > 0) expected_[name] += times;
    return [this, name] { log_.push_back(name); };
  }
  // Gives T a delay, loops and logged callbacks; returns its forward passes per play.
  int Decorate(Tween t, int plays) {
    const std::string name = "t" + std::to_string(names_++);
    int loops = 1, passes = 1;
    if (Pick(0, 1)) t.SetDelay(static_cast<float>(Pick(1, 4)) * 0.061f);
    if (Pick(0, 1)) {
      loops = Pick(2, 3);
      const bool yoyo = Pick(0, 1);
      t.SetLoops(loops, yoyo ? LoopType::Yoyo : LoopType::Restart);
      passes = yoyo ? (loops + 1) / 2 : loops;
    }
    t.OnStart(Say(name + ".start", 1))
        .OnStepComplete(Say(name + ".step", plays * loops))
        .OnComplete(Say(name + ".complete", plays));
    return passes;
  }
  std::function<void()> Callback(int times) { return Say("cb" + std::to_string(names_++), times); }
  Tween Value(int plays) {
    values_.push_back(std::make_unique<float>(0));
    float* v = values_.back().get();
    Tween t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, static_cast<float>(Pick(1, 6)) * 0.117f);
    Decorate(t, plays);
    return t;
  }
  void Place(Tween seq, Tween t, float time) {
    switch (Pick(0, 2)) {
      case 0: seq.Append(t); break;
      case 1: seq.Join(t); break;
      default: seq.Insert(time, t); break;
    }
  }

  std::mt19937 rng_;
  std::vector<std::string>& log_;
  std::vector<std::unique_ptr<float>> values_;
  std::map<std::string, int> expected_;
  int names_ = 0;
};

TEST_F(TweenSequence, RandomNestedSequencesRunEveryCallbackInTheSameOrderAtAnyFrameLength) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<std::string> reference;
    for (const float dt : {1.0f / 240, 1.0f / 30, 0.29f, 1.3f, 1000.0f}) {
      SCOPED_TRACE(dt);
      Tweens::KillAll();
      log.clear();
      RandomTree tree(seed, log);
      Tween root = tree.Build(2, 1);
      for (int frame = 0; frame < 100000 && root.IsActive(); ++frame) Tweens::Update(dt, dt);
      ASSERT_FALSE(root.IsActive());
      std::map<std::string, int> counts;
      for (const std::string& name : log) ++counts[name];
      EXPECT_EQ(counts, tree.expected());
      if (reference.empty())
        reference = log;
      else
        EXPECT_EQ(log, reference);
    }
  }
}

}  // namespace
}  // namespace forno_test
