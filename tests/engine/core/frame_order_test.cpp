#include <string>
#include <vector>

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
