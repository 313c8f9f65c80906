#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "input_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

using Calls = std::vector<std::string>;

// Two boxes side by side: A around (-1.5, 0), B around (1.5, 0).
class PointerClaim : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    a = WorldBox("A", {-1.5f, 0});
    b = WorldBox("B", {1.5f, 0});
  }
  Recorder* a = nullptr;
  Recorder* b = nullptr;
  static inline const Vector2 kOnA{-1.5f, 0}, kOnB{1.5f, 0}, kOnNothing{0, 4};
};

TEST_F(PointerClaim, EnterAndExitFollowAPressedPointerAcrossTwoObjects) {
  Down(World(kOnA));
  Move(World(kOnA + Vector2{0.2f, 0}));
  Move(World(kOnB));
  Move(World(kOnNothing));
  Move(World(kOnB));
  Up(World(kOnB));
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "A.Drag", "A.Exit", "B.Enter", "A.Drag", "B.Exit", "A.Drag", "B.Enter",
                          "A.Drag", "A.Up", "B.Exit"}));
}

TEST_F(PointerClaim, TheUpGoesToTheClaimerWhereverThePointerIsReleased) {
  for (Vector2 release : {kOnB, kOnNothing}) {
    calls.clear();
    Down(World(kOnA));
    Move(World(release));
    Up(World(release));
    EXPECT_EQ(CountOf("A.Up"), 1);
    EXPECT_EQ(CountOf("B.Down") + CountOf("B.Up") + CountOf("B.Click") + CountOf("B.Drag"), 0);
    EXPECT_EQ(a->last.hitObject, release == kOnB ? b->gameObject() : nullptr);
    EXPECT_EQ(a->last.pointerPress, a);
  }
}

TEST_F(PointerClaim, ClickOnlyWhenTheUpLandsOnTheObjectThatGotTheDown) {
  auto* handle = GameObject::Create("handle", a->transform());  // a child of A with no handler of its own
  handle->transform()->SetLocalPosition({0, 1.5f, 0});
  handle->AddComponent<BoxCollider2D>();
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // after the down on A; the last point is where it lifts
    bool clicked;
  };
  const Case cases[] = {
      {"lifted where it went down", {}, true},
      {"lifted on a child of it", {kOnA + Vector2{0, 1.5f}}, true},
      {"dragged off and back", {kOnNothing, kOnA}, true},
      {"lifted on another object", {kOnB}, false},
      {"lifted on nothing", {kOnNothing}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Down(World(kOnA));
    Vector2 at = kOnA;
    for (Vector2 p : c.path) Move(World(at = p));
    Up(World(at));
    EXPECT_EQ(CountOf("A.Click"), c.clicked ? 1 : 0);
    EXPECT_EQ(CountOf("B.Click"), 0);
  }
}

TEST_F(PointerClaim, AClickHandlerNeedNotTakeTheDown) {
  // A click-only child of A: A claims the press, the child is clicked.
  auto* button = GameObject::Create("button", a->transform());
  button->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
  button->AddComponent<ClickRecorder>();
  Tap(World(kOnA));
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "A.Up", "button.Click", "A.Exit"}));
}

TEST_F(PointerClaim, EnterAndExitKeepParentsEnteredWhileOverTheirChildren) {
  Recorder* lid = WorldBox("lid", {0, 0.5f}, {1, 1}, {}, a->transform());
  Down(World(kOnA + Vector2{0, -0.5f}));
  Move(World(kOnA + Vector2{0, 0.5f}));
  Move(World(kOnB));
  Up(World(kOnB));
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "lid.Enter", "A.Drag", "lid.Exit", "A.Exit", "B.Enter", "A.Drag", "A.Up",
                          "B.Exit"}));
  EXPECT_EQ(lid->last.hitObject, b->gameObject());
}

TEST_F(PointerClaim, AHoveringMouseEntersAndExitsWithoutPressing) {
  Move(World(kOnA));
  Move(World(kOnB));
  Move(World(kOnNothing));
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Exit", "B.Enter", "B.Exit"}));
  EXPECT_FALSE(a->last.pressed);
}

TEST_F(PointerClaim, AClaimerThatGoesAwayMidPressGetsACancelAndNothingAfter) {
  struct Case {
    const char* name;
    std::function<void(Recorder*)> during;  // between the down and the next move
  };
  // Destroys its target from its own Update, so that it is freed before the next input phase.
  struct Killer : Component {
    Ref<Recorder> target;
    void Update() override {
      Destroy(target->gameObject());
      Destroy(gameObject());
    }
  };
  const Case cases[] = {
      {"destroyed between frames", [](Recorder* r) { Destroy(r->gameObject()); }},
      {"destroyed during a frame",
       [](Recorder* r) {
         GameObject::Create("killer")->AddComponent<Killer>()->target = r;
         Step();
       }},
      {"destroyed by its own drag",
       [](Recorder* r) {
         r->onDrag = [](Recorder* self) { Destroy(self->gameObject()); };
         Move(World(kOnA + Vector2{0.1f, 0}));
       }},
      {"component disabled", [](Recorder* r) { r->SetEnabled(false); }},
      {"object deactivated", [](Recorder* r) { r->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Recorder> claimer = a = WorldBox("A", kOnA);
    calls.clear();
    Down(World(kOnA));
    c.during(a);
    Move(World(kOnA + Vector2{0.3f, 0}));
    Move(World(kOnB));
    Up(World(kOnB));
    EXPECT_EQ(CountOf("A.Cancel"), 1);
    EXPECT_EQ(CountOf("A.Up") + CountOf("A.Click"), 0);
    auto cancel = std::find(calls.begin(), calls.end(), "A.Cancel");
    EXPECT_EQ(std::count(cancel, calls.end(), "A.Drag"), 0) << "nothing after the cancel";
    EXPECT_EQ(CountOf("B.Up") + CountOf("B.Click"), 0) << "the pointer is not handed to another";

    calls.clear();
    Tap(World(kOnB));
    EXPECT_EQ(CountOf("B.Down"), 1) << "the next press is routed afresh";
    if (claimer) Destroy(claimer->gameObject());
    Step();
  }
}

TEST_F(PointerClaim, AClaimerThatDestroysItselfInItsDownIsCancelledRightAway) {
  a->onDown = [](Recorder* r) { Destroy(r->gameObject()); };
  Input::QueuePointerDown(0, World(kOnA));
  Input::QueuePointerMove(0, World(kOnB));
  Input::QueuePointerUp(0, World(kOnB));
  Step();
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "A.Cancel", "B.Enter", "B.Exit"}));
}

TEST_F(PointerClaim, CollidersTurnedOffDuringDispatchAffectTheNextEventAtOnce) {
  // A's down switches its own collider off: the press stays A's, but the click test at the
  // lift and the next tap of the same frame see through to what is behind.
  Recorder* behind = WorldBox("behind", kOnA, {2, 2}, {"Default", -1});
  a->onDown = [](Recorder* r) { r->GetComponent<BoxCollider2D>()->SetEnabled(false); };
  Input::QueuePointerDown(0, World(kOnA));
  Input::QueuePointerUp(0, World(kOnA));
  Input::QueuePointerDown(0, World(kOnA));
  Input::QueuePointerUp(0, World(kOnA));
  Step();
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "A.Up", "A.Exit", "behind.Enter", "behind.Down", "behind.Up",
                          "behind.Click", "behind.Exit"}));
  EXPECT_EQ(behind->last.pointerPress, behind);
}

TEST_F(PointerClaim, LoadingASceneFromAHandlerCancelsThePressAndTheNewSceneGetsNothingOfIt) {
  Engine::Get().RegisterScene("Next", [] { WorldBox("N", {0, 0}, {10, 10}); });
  a->onDown = [](Recorder*) { SceneManager::LoadScene("Next"); };
  Down(World(kOnA));
  ASSERT_NE(Engine::Get().Find("N"), nullptr);
  EXPECT_EQ(CountOf("A.Cancel"), 1);
  Move(World(kOnA + Vector2{0.5f, 0}));
  Up(World(kOnA + Vector2{0.5f, 0}));
  EXPECT_EQ(CountOf("N.Up") + CountOf("N.Click") + CountOf("N.Drag"), 0);
  EXPECT_EQ(CountOf("N.Enter"), 1) << "the pointer moving over it still enters it";
}

TEST_F(PointerClaim, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  Application::SetMultiTouchEnabled(false);
  Down(World(kOnA), 0);
  Down(World(kOnB), 1);
  Move(World(kOnB + Vector2{0.2f, 0}), 1);
  EXPECT_EQ(Input::touchCount(), 1);
  Up(World(kOnA), 0);
  Move(World(kOnB), 1);  // the first finger is gone, but this one went down while it was there
  Up(World(kOnB), 1);
  EXPECT_EQ(calls, (Calls{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));

  calls.clear();
  Tap(World(kOnB), 1);
  EXPECT_EQ(CountOf("B.Click"), 1) << "a new press of that finger counts";
}

TEST_F(PointerClaim, WithMultiTouchOnEachFingerHasItsOwnClaim) {
  Application::SetMultiTouchEnabled(true);
  Down(World(kOnA), 0);
  Down(World(kOnB), 1);
  Move(World(kOnNothing), 0);
  Move(World(kOnNothing), 1);
  Up(World(kOnNothing), 1);
  Up(World(kOnNothing), 0);
  EXPECT_EQ(CountOf("A.Down"), 1);
  EXPECT_EQ(CountOf("B.Down"), 1);
  EXPECT_EQ(CountOf("A.Drag"), 1);
  EXPECT_EQ(CountOf("B.Drag"), 1);
  EXPECT_EQ(a->last.pointerId, 0);
  EXPECT_EQ(b->last.pointerId, 1);
  EXPECT_EQ(CountOf("A.Up"), 1);
  EXPECT_EQ(CountOf("B.Up"), 1);
}

}  // namespace
}  // namespace forno_test
