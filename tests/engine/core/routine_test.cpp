#include "engine/core/routine.h"

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace engine {
namespace {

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
}  // namespace engine
