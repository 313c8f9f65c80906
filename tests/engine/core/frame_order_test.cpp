#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

class FrameOrder : public EngineTest {};

std::vector<std::string> order;

// Marks where in the frame each phase ran.
class Marker : public Component {
 public:
  void Update() override {
    order.push_back("Update");
    if (Time::frameCount() == 2) {
      Tweens::DelayedCall(0, [] { order.push_back("tween"); });
      Invoke(0, [] { order.push_back("invoke"); });
      StartRoutine(Wait());
    }
  }
  void LateUpdate() override { order.push_back("LateUpdate"); }

 private:
  Routine Wait() {
    co_await NextFrame();
    order.push_back("routine");
  }
};

TEST_F(FrameOrder, PhasesRunInTheirPlace) {
  order.clear();
  GameObject::Create("m")->AddComponent<Marker>();
  Step(3);
  // Scheduled in frame 2's Update: the zero-delay tween, then the delayed call, run in that
  // frame before LateUpdate; the routine resumes in frame 3 after Update.
  std::vector<std::string> last(order.end() - 7, order.end());
  EXPECT_EQ(last,
            (std::vector<std::string>{"Update", "tween", "invoke", "LateUpdate", "Update", "routine", "LateUpdate"}));
}

TEST_F(FrameOrder, RegisteredSystemsRunAtTheirStageAndHearResetsLoadsAndPauses) {
  order.clear();
  Engine& engine = Engine::Get();
  auto probe = [](const std::string& name, FrameStage stage) {
    return FrameSystem{.stage = stage,
                       .update = [name](double) { order.push_back(name); },
                       .reset = [name] { order.push_back(name + " reset"); },
                       .sceneUnloading = [name] { order.push_back(name + " unloading"); },
                       .pause = [name](bool paused) { order.push_back(name + (paused ? " paused" : " resumed")); }};
  };
  // Registered out of frame order, and the first one replaced by name.
  engine.RegisterSystem("late", probe("ignored", FrameStage::Animation));
  engine.RegisterSystem("early", probe("early", FrameStage::Animation));
  engine.RegisterSystem("late", probe("late", FrameStage::Sound));
  GameObject::Create("m")->AddComponent<Marker>();
  Step(3);  // past the frames where the marker schedules work of its own
  order.clear();
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"Update", "early", "LateUpdate", "late"}));

  order.clear();
  engine.RegisterScene("S", [] {});
  SceneManager::LoadScene("S");
  Step();
  Application::NotifyPause(true);
  engine.Reset();
  EXPECT_EQ(std::count(order.begin(), order.end(), "early unloading"), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), "late paused"), 1);
  EXPECT_EQ(order.back(), "late reset");

  engine.RemoveSystem("early");
  engine.RemoveSystem("late");
  order.clear();
  Step();
  EXPECT_TRUE(order.empty());
}

TEST_F(FrameOrder, TweensFollowTheTimeScaleUnlessUnscaled) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  DOMoveX(a->transform(), 10, 1).SetEase(Ease::Linear);
  DOMoveX(b->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  StepSeconds(0.5);
  EXPECT_EQ(a->transform()->position().x, 0);
  EXPECT_NEAR(b->transform()->position().x, 5, 0.2);
}

TEST_F(FrameOrder, SceneLoadKillsTheOldScenesTweensWithoutCompletingThem) {
  Engine::Get().RegisterScene("S", [] {});
  auto* keep = GameObject::Create("keep");
  DontDestroyOnLoad(keep);
  auto* gone = GameObject::Create("gone");
  int completed = 0;
  DOMoveX(keep->transform(), 10, 1).OnComplete([&] { ++completed; });
  DOMoveX(gone->transform(), 10, 1).OnComplete([&] { ++completed; });
  Tween free = Tweens::DelayedCall(0.5f, [&] { ++completed; });
  Step();
  SceneManager::LoadScene("S");
  Step();
  EXPECT_FALSE(free.IsActive());
  StepSeconds(1.2);
  EXPECT_EQ(completed, 1) << "only the persistent object's tween completes";
  EXPECT_EQ(keep->transform()->position().x, 10);
}

}  // namespace
}  // namespace forno_test
