#include "engine/core/routine.h"

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class RoutineTest : public EngineTest {};

class Runner : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Seconds(float s) {
    log.push_back("start");
    co_await WaitSeconds(s);
    log.push_back("done");
  }
  Routine RealSeconds(float s) {
    co_await WaitRealSeconds(s);
    log.push_back("done");
  }
  Routine Frames(int n) {
    co_await WaitFrames(n);
    log.push_back("f" + std::to_string(Time::frameCount()));
  }
  Routine EveryFrame() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    log.push_back("done");
  }
  Routine Child() {
    log.push_back("child-start");
    co_await WaitFrames(2);
    log.push_back("child-end");
  }
  Routine Parent() {
    log.push_back("parent-start");
    co_await Child();
    log.push_back("parent-end");
  }
  Routine StopsItself() {
    log.push_back("before");
    StopAllRoutines();
    co_await NextFrame();
    log.push_back("after");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame();
    log.push_back("eof");
  }
};

Runner* MakeRunner() { return GameObject::Create("runner")->AddComponent<Runner>(); }

TEST_F(RoutineTest, WaitSecondsFollowsTheTimeScaleAndRealSecondsDoNot) {
  struct Case {
    float timeScale;
    bool scaledDone;
    bool realDone;
  };
  for (Case c : {Case{1, true, true}, Case{0, false, true}}) {
    SCOPED_TRACE(c.timeScale);
    Engine::Get().Reset();
    Time::SetTimeScale(c.timeScale);
    auto* scaled = MakeRunner();
    auto* real = MakeRunner();
    scaled->StartRoutine(scaled->Seconds(1.0f));
    real->StartRoutine(real->RealSeconds(1.0f));
    EXPECT_EQ(scaled->log, std::vector<std::string>{"start"}) << "runs at once until its first wait";
    StepSeconds(0.9);
    EXPECT_EQ(scaled->log.size(), 1u);
    StepSeconds(0.2);
    EXPECT_EQ(scaled->log.size() == 2, c.scaledDone);
    EXPECT_EQ(real->log.size() == 1, c.realDone);
  }
}

TEST_F(RoutineTest, NextFrameAndWaitFrames) {
  auto* r = MakeRunner();
  Step();  // frame 1
  r->StartRoutine(r->EveryFrame());
  EXPECT_EQ(r->log.size(), 1u);
  Step(3);
  EXPECT_EQ(r->log.size(), 4u);

  auto* f = MakeRunner();
  f->StartRoutine(f->Frames(3));  // started during frame 4
  Step(2);
  EXPECT_TRUE(f->log.empty());
  Step();
  EXPECT_EQ(f->log, std::vector<std::string>{"f7"});
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInline) {
  auto* r = MakeRunner();
  r->StartRoutine(r->Parent());
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start"}));
  Step(2);
  EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StoppingFromOutsideAndInside) {
  auto* r = MakeRunner();
  RoutineHandle h = r->StartRoutine(r->EveryFrame());
  Step(2);
  r->StopRoutine(h);
  Step(3);
  EXPECT_EQ(r->log.size(), 3u);
  EXPECT_FALSE(Engine::Get().routines().IsRunning(h));

  auto* self = MakeRunner();
  self->StartRoutine(self->StopsItself());
  Step(3);
  EXPECT_EQ(self->log, std::vector<std::string>{"before"});
}

TEST_F(RoutineTest, OwnerDestructionOrDisablingEndsThem) {
  auto* a = MakeRunner();
  auto* b = MakeRunner();
  a->StartRoutine(a->EveryFrame());
  b->StartRoutine(b->Parent());
  Step();
  Destroy(a->gameObject());
  b->SetEnabled(false);
  Step(4);
  EXPECT_EQ(Engine::Get().routines().count(), 0u);
  EXPECT_EQ(b->log, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  auto* r = MakeRunner();
  r->StartRoutine(r->Until());
  Step(3);
  EXPECT_TRUE(r->log.empty());
  r->flag = true;
  Step();
  EXPECT_EQ(r->log, std::vector<std::string>{"done"});

  auto* e = MakeRunner();
  e->StartRoutine(e->EndOfFrame());
  Step();
  EXPECT_EQ(e->log, std::vector<std::string>{"eof"});
}

// Where a wait is issued from within a frame, and which wait.
enum class Site { Start, Update, RoutineStep, LateUpdate };
enum class Kind { ZeroSeconds, ZeroRealSeconds, UntilAlreadyTrue, NextFrame, OneFrame, ThreeFrames, EndOfFrame };

// Issues one wait from one place in frame 1 or 2 and notes when it comes back.
class WaitProbe : public Component {
 public:
  Site site = Site::Update;
  Kind kind = Kind::NextFrame;
  int issued = -1;
  int resumed = -1;
  bool resumedAfterLateUpdate = false;

  void Start() override {
    if (site == Site::Start) Issue();
    if (site == Site::RoutineStep) StartRoutine(LaunchNextFrame());
  }
  void Update() override {
    if (site == Site::Update && Time::frameCount() == 2) Issue();
  }
  void LateUpdate() override {
    lateUpdateFrame_ = Time::frameCount();
    if (site == Site::LateUpdate && Time::frameCount() == 2) Issue();
  }

 private:
  void Issue() {
    StartRoutine(Wait());
    EXPECT_EQ(issued, Time::frameCount()) << "a started routine runs at once up to its first wait";
  }
  Routine LaunchNextFrame() {
    co_await NextFrame();
    Issue();
  }
  Routine Wait() {
    issued = Time::frameCount();
    switch (kind) {
      case Kind::ZeroSeconds: co_await WaitSeconds(0); break;
      case Kind::ZeroRealSeconds: co_await WaitRealSeconds(0); break;
      case Kind::UntilAlreadyTrue: co_await WaitUntil([] { return true; }); break;
      case Kind::NextFrame: co_await NextFrame(); break;
      case Kind::OneFrame: co_await WaitFrames(1); break;
      case Kind::ThreeFrames: co_await WaitFrames(3); break;
      case Kind::EndOfFrame: co_await WaitForEndOfFrame(); break;
    }
    resumed = Time::frameCount();
    resumedAfterLateUpdate = lateUpdateFrame_ == resumed;
  }
  int lateUpdateFrame_ = -1;
};

TEST_F(RoutineTest, EveryWaitButTheEndOfFrameResumesInALaterFramesRoutineStep) {
  struct Case {
    Kind kind;
    int frames;  // after the frame it was issued in
  };
  const Case cases[] = {{Kind::ZeroSeconds, 1}, {Kind::ZeroRealSeconds, 1}, {Kind::UntilAlreadyTrue, 1},
                        {Kind::NextFrame, 1},   {Kind::OneFrame, 1},        {Kind::ThreeFrames, 3},
                        {Kind::EndOfFrame, 0}};
  for (Site site : {Site::Start, Site::Update, Site::RoutineStep, Site::LateUpdate})
    for (Case c : cases) {
      SCOPED_TRACE(testing::Message() << "site " << static_cast<int>(site) << ", wait " << static_cast<int>(c.kind));
      Engine::Get().Reset();
      auto* probe = GameObject::Create("probe")->AddComponent<WaitProbe>();
      probe->site = site;
      probe->kind = c.kind;
      Step(6);
      ASSERT_GE(probe->issued, 1);
      EXPECT_EQ(probe->resumed, probe->issued + c.frames);
      EXPECT_EQ(probe->resumedAfterLateUpdate, c.kind == Kind::EndOfFrame)
          << "waits resume in the routine step, the end-of-frame wait after the frame is drawn";
    }
}

// Bounded so that a scheduler that spins fails the count instead of hanging.
class Looper : public Component {
 public:
  int zeroSeconds = 0;
  int untilTrue = 0;
  Routine ZeroSecondsLoop() {
    for (int i = 0; i < 100; ++i) {
      ++zeroSeconds;
      co_await WaitSeconds(0);
    }
  }
  Routine UntilTrueLoop() {
    for (int i = 0; i < 100; ++i) {
      ++untilTrue;
      co_await WaitUntil([] { return true; });
    }
  }
};

TEST_F(RoutineTest, AZeroWaitInALoopGoesRoundOncePerFrame) {
  auto* l = GameObject::Create("looper")->AddComponent<Looper>();
  l->StartRoutine(l->ZeroSecondsLoop());
  l->StartRoutine(l->UntilTrueLoop());
  Step(3);
  EXPECT_EQ(l->zeroSeconds, 4);
  EXPECT_EQ(l->untilTrue, 4);
}

class Nester : public Component {
 public:
  std::vector<std::string> log;
  Routine Instant() {
    log.push_back("child");
    co_return;
  }
  Routine AwaitsAnInstantChild() {
    co_await NextFrame();
    co_await Instant();
    log.push_back("parent-" + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    log.push_back("inner-" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("inner-again-" + std::to_string(Time::frameCount()));
  }
  Routine StartsAnother() {
    co_await NextFrame();
    log.push_back("outer-" + std::to_string(Time::frameCount()));
    StartRoutine(Inner());
    log.push_back("outer-on-" + std::to_string(Time::frameCount()));
  }
};

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceCostsNoFrame) {
  auto* n = GameObject::Create("nester")->AddComponent<Nester>();
  Step();
  n->StartRoutine(n->AwaitsAnInstantChild());
  Step();
  EXPECT_EQ(n->log, (std::vector<std::string>{"child", "parent-2"}));
}

TEST_F(RoutineTest, ARoutineStartedInAnothersStepRunsAtOnceAndWaitsForTheNextFrame) {
  auto* n = GameObject::Create("nester")->AddComponent<Nester>();
  n->StartRoutine(n->StartsAnother());
  Step(3);
  EXPECT_EQ(n->log, (std::vector<std::string>{"outer-1", "inner-1", "outer-on-1", "inner-again-2"}));
}

TEST_F(RoutineTest, AnInactiveOwnerCannotStartOne) {
  auto* r = MakeRunner();
  r->gameObject()->SetActive(false);
  LogCapture log;
  EXPECT_EQ(r->StartRoutine(r->EveryFrame()).id, 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
  EXPECT_TRUE(r->log.empty());
}

class Caller : public Component {
 public:
  int calls = 0;
};

TEST_F(RoutineTest, InvokeRunsOnScaledTimeAndEndsWithItsOwner) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke(0.5f, [c] { ++c->calls; });
  uint64_t rep = c->InvokeRepeating(0.1f, 0.2f, [c] { c->calls += 100; });
  StepSeconds(0.45);
  EXPECT_EQ(c->calls, 200);  // repeats at 0.1 and 0.3
  StepSeconds(0.1);
  EXPECT_EQ(c->calls, 301);
  c->CancelInvoke(rep);
  StepSeconds(1);
  EXPECT_EQ(c->calls, 301);

  Time::SetTimeScale(0);
  c->Invoke(0.1f, [c] { ++c->calls; });
  StepSeconds(1);
  EXPECT_EQ(c->calls, 301) << "paused game time holds delayed calls";
  Time::SetTimeScale(1);
  Handle owner = c->handle();
  c->Invoke(0.5f, [] { FAIL() << "the owner is gone"; });
  Destroy(c->gameObject());
  StepSeconds(1);
  EXPECT_FALSE(Engine::Get().HasInvokes(owner));
}

}  // namespace
}  // namespace forno_test
