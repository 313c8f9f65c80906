#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

std::vector<std::string> calls;

// Records every hook it receives, prefixed with its object's name.
class Probe : public Component {
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* hook) { calls.push_back(name() + "." + hook); }
};

// Creates another probed object from its own Awake.
class Spawner : public Component {
 public:
  void Awake() override { GameObject::Create("child", transform())->AddComponent<Probe>(); }
};

class Lifecycle : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
  static int CountOf(const std::string& s) { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Probe>();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, StartComesAfterEveryAwakeOfTheFrame) {
  GameObject::Create("first")->AddComponent<Probe>();
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Step();
  auto pos = [](const std::string& s) { return std::find(calls.begin(), calls.end(), s) - calls.begin(); };
  EXPECT_LT(pos("child.Awake"), pos("first.Start"));
  EXPECT_LT(pos("first.Start"), pos("first.Update"));
  EXPECT_LT(pos("child.Start"), pos("first.Update"));
}

TEST_F(Lifecycle, NoUpdateWhileDisabledOrParentInactive) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  auto* probe = child->AddComponent<Probe>();
  Step();
  calls.clear();

  probe->SetEnabled(false);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  probe->SetEnabled(true);
  calls.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  calls.clear();
  parent->SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeWaitsForFirstActivation) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject::Create("c", parent->transform())->AddComponent<Probe>();
  Step();
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndOnDestroyRunsOnce) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("b", go->transform());
  go->AddComponent<Probe>();
  child->AddComponent<Probe>();
  Ref<GameObject> ref = go;
  Ref<GameObject> childRef = child;
  Step();
  calls.clear();

  Destroy(go);
  Destroy(go);  // a second request changes nothing
  EXPECT_TRUE(ref) << "still there until the frame ends";
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(CountOf("a.OnDestroy"), 1);
  EXPECT_EQ(CountOf("b.OnDestroy"), 1);
  EXPECT_EQ(CountOf("a.Update"), 0) << "a destroyed object gets no more updates";
  EXPECT_EQ(CountOf("a.OnDisable"), 1);
}

// Remembers whether an object destroyed before it could still be reached from its OnDestroy.
class Witness : public Component {
 public:
  Ref<GameObject> other;
  void OnDestroy() override { calls.push_back(name() + (other ? ".sees" : ".missing")); }
};

TEST_F(Lifecycle, ResetEndsEachRootWithItsSubtreeInSceneOrder) {
  auto* a = GameObject::Create("a");
  a->AddComponent<Probe>();
  GameObject::Create("a1", a->transform())->AddComponent<Probe>();
  auto* b = GameObject::Create("b");
  b->AddComponent<Probe>();
  b->AddComponent<Witness>()->other = a;
  Step();
  calls.clear();

  Engine::Get().Reset();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a1.OnDisable", "a.OnDestroy", "a1.OnDestroy",
                                             "b.OnDisable", "b.OnDestroy", "b.missing"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  auto* go = GameObject::Create("a");
  Ref<GameObject> ref = go;
  Destroy(go, 0.5f);
  StepSeconds(0.4);
  EXPECT_TRUE(ref);
  StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, HandleOfAReusedSlotDoesNotFindTheNewObject) {
  auto* a = GameObject::Create("a");
  Ref<GameObject> stale = a;
  Destroy(a);
  Step();
  auto* b = GameObject::Create("b");
  EXPECT_FALSE(stale);
  EXPECT_NE(stale.get(), b);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  auto* go = GameObject::Create("a");
  auto* probe = go->AddComponent<Probe>();
  Ref<Probe> ref = probe;
  Step();
  Destroy(probe);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(CountOf("a.OnDestroy"), 1);
}

TEST_F(Lifecycle, ComponentsCreatedDuringUpdateStartNextFrame) {
  struct Maker : Component {
    bool made = false;
    void Update() override {
      if (!made) GameObject::Create("late")->AddComponent<Probe>();
      made = true;
    }
  };
  GameObject::Create("m")->AddComponent<Maker>();
  Step();
  EXPECT_EQ(CountOf("late.Start"), 0);
  EXPECT_EQ(CountOf("late.Update"), 0);
  Step();
  EXPECT_EQ(CountOf("late.Start"), 1);
  EXPECT_EQ(CountOf("late.Update"), 1);
}

TEST_F(Lifecycle, TransformHierarchyComposesPositionRotationAndScale) {
  auto* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 1});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0.5f});
  Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 1.5, 1e-5);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-4);

  child->transform()->SetParent(nullptr);  // keeps its world place
  EXPECT_NEAR(child->transform()->localPosition().x, 10, 1e-5);
  EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-5);
  EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-5);

  child->transform()->SetParent(parent->transform(), false);
  EXPECT_NEAR(child->transform()->position().y, 20, 1e-4);
  EXPECT_EQ(parent->transform()->Find("c"), child->transform());
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoads) {
  int built = 0;
  Engine::Get().RegisterScene("One", [&] {
    ++built;
    GameObject::Create("scene-thing")->AddComponent<Probe>();
  });
  ASSERT_TRUE(Engine::Get().RequestLoad("One"));
  Step();
  auto* keep = GameObject::Create("keeper");
  keep->AddComponent<Probe>();
  DontDestroyOnLoad(keep);
  Ref<GameObject> keepRef = keep;
  Ref<GameObject> sceneThing = Engine::Get().Find("scene-thing");
  ASSERT_TRUE(sceneThing);
  Engine::Get().RequestLoad("One");
  Step();
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(sceneThing);
  EXPECT_EQ(CountOf("scene-thing.OnDestroy"), 1);
  EXPECT_EQ(CountOf("keeper.OnDestroy"), 0);
}

TEST_F(Lifecycle, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
  LogCapture log;
  EXPECT_FALSE(Engine::Get().RequestLoad("Nowhere"));
  EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
}

}  // namespace
}  // namespace forno_test
