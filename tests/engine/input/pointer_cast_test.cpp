#include "engine/ui/canvas_group.h"
#include "input_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

TEST_F(InputTest, TopmostColliderBySortingLayerThenOrderThenDepth) {
  SortingLayers::SetOrder({"Back", "Default", "Front"});
  struct Case {
    const char* name;
    Sorting top, below;
  };
  const Case cases[] = {
      {"a later layer beats a higher order", {"Front", 0, 0}, {"Default", 10, 0}},
      {"a later layer beats nearer depth", {"Front", 0, 3}, {"Back", 0, -3}},
      {"a higher order beats nearer depth", {"Default", 2, 5}, {"Default", 1, -5}},
      {"depth decides the rest, lower z nearer", {"Default", 4, -1}, {"Default", 4, 1}},
      {"an unknown layer sorts as Default", {"Frnot", 1, 0}, {"Default", 0, 0}},
      {"no renderer is Default at order 0", {nullptr, 0, 0}, {"Back", 9, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // The one below is made last, so the tie-break alone would put it on top.
    Recorder* top = WorldBox("top", {0, 0}, {2, 2}, c.top);
    Recorder* below = WorldBox("below", {0.5f, 0.5f}, {2, 2}, c.below);
    Tap(World({0.25f, 0.25f}));
    EXPECT_EQ(CountOf("top.Down"), 1);
    EXPECT_EQ(CountOf("below.Down"), 0);
    Tap(World({1.3f, 1.3f}));
    EXPECT_EQ(CountOf("below.Down"), 1) << "outside the top one the one below is hit";
    Destroy(top->gameObject());
    Destroy(below->gameObject());
    Step();
  }
}

TEST_F(InputTest, HiddenCollidersLetThePointerThrough) {
  struct Case {
    const char* name;
    std::function<void(Recorder*)> hide;
  };
  const Case cases[] = {
      {"collider disabled", [](Recorder* r) { r->GetComponent<BoxCollider2D>()->SetEnabled(false); }},
      {"object inactive", [](Recorder* r) { r->gameObject()->SetActive(false); }},
      {"parent inactive", [](Recorder* r) { r->transform()->parent()->gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    auto* holder = GameObject::Create("holder");
    Recorder* back = WorldBox("back", {0, 0}, {2, 2}, {"Default", 0});
    Recorder* front = WorldBox("front", {0, 0}, {2, 2}, {"Default", 1}, holder->transform());
    c.hide(front);
    Tap(World({0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"back.Enter", "back.Down", "back.Up", "back.Click", "back.Exit"}));
    Destroy(holder);
    Destroy(back->gameObject());
    Step();
  }
}

TEST_F(InputTest, InterfaceTargetsHideTheWorldBehindThem) {
  struct Case {
    const char* name;
    std::function<void(Panel*)> setup;
    bool blocks;
  };
  const Case cases[] = {
      {"a raycast target", [](Panel*) {}, true},
      {"a raycast target, fully faded", [](Panel* p) { p->color.a = 0; }, true},
      {"raycastTarget off", [](Panel* p) { p->raycastTarget = false; }, false},
      {"the graphic disabled", [](Panel* p) { p->SetEnabled(false); }, false},
      {"its group does not block",
       [](Panel* p) { p->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
      {"its group is not interactable: still blocks",
       [](Panel* p) { p->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, true},
      {"a parent group does not block",
       [](Panel* p) { p->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       false},
      {"an inner group cannot undo an outer one",
       [](Panel* p) {
         p->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         p->gameObject()->AddComponent<CanvasGroup>();
       },
       false},
      {"an inner group that ignores its parents blocks again",
       [](Panel* p) {
         p->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         p->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
  };
  Recorder* world = WorldBox("world", {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Canvas* canvas = MakeCanvas();
    Transform* group = GameObject::CreateWith<RectTransform>("group", canvas->transform())->transform();
    Panel* panel = MakePanel("panel", group);
    Recorder* onPanel = panel->gameObject()->AddComponent<Recorder>();
    c.setup(panel);
    Tap(OnCanvas({540, 960}));
    EXPECT_EQ(CountOf("panel.Down"), c.blocks ? 1 : 0);
    EXPECT_EQ(CountOf("world.Down"), c.blocks ? 0 : 1);
    EXPECT_EQ((c.blocks ? onPanel : world)->last.overInterface, c.blocks);
    Destroy(canvas->gameObject());
    Step();
  }
}

TEST_F(InputTest, WithNoInterfaceRegisteredThePointerGoesToTheWorld) {
  Recorder* world = WorldBox("world", {0, 0});
  MakePanel("panel", MakeCanvas()->transform())->gameObject()->AddComponent<Recorder>();
  EventSystem::SetInterfaceRaycaster({});
  Tap(OnCanvas({540, 960}));
  EXPECT_EQ(CountOf("panel.Down"), 0);
  EXPECT_EQ(CountOf("world.Down"), 1);
  EXPECT_FALSE(world->last.overInterface);
  EXPECT_EQ(world->last.canvasPosition, Vector2{}) << "no canvas to place the pointer on";
  InstallFrameSystems();
  Tap(OnCanvas({540, 960}));
  EXPECT_EQ(CountOf("panel.Down"), 1) << "installed again, the interface is cast first";
}

TEST_F(InputTest, TheHandlerIsFoundUpTheHierarchy) {
  Recorder* body = WorldBox("body", {0, 0}, {4, 4});
  body->GetComponent<BoxCollider2D>()->SetEnabled(false);
  auto* hand = GameObject::Create("hand", body->transform());
  hand->AddComponent<BoxCollider2D>();
  Tap(World({0.2f, 0.2f}));
  EXPECT_EQ(CountOf("body.Down"), 1);
  EXPECT_EQ(body->last.hitObject, hand) << "the event names what was actually hit";
}

TEST_F(InputTest, EventsGiveThePositionInEverySpace) {
  Recorder* box = WorldBox("box", {1, 2});
  Tap(World({1.5f, 2.5f}));
  ASSERT_EQ(CountOf("box.Down"), 1);
  const PointerEvent& e = box->last;
  // 96 pixels per world unit on a 960-pixel-tall screen showing 10 units, centred on the origin.
  EXPECT_NEAR(e.position.x, 270 + 1.5f * 96, 1e-2);
  EXPECT_NEAR(e.position.y, 480 - 2.5f * 96, 1e-2);
  EXPECT_NEAR(e.worldPosition.x, 1.5f, 1e-4);
  EXPECT_NEAR(e.worldPosition.y, 2.5f, 1e-4);
  EXPECT_NEAR(e.canvasPosition.x, 540 + 1.5f * 192, 1e-2);
  EXPECT_NEAR(e.canvasPosition.y, 960 + 2.5f * 192, 1e-2);
  EXPECT_EQ(e.pointerPress, box);
}

TEST_F(InputTest, ThePointerOnTheLetterboxBarsHitsNothing) {
  // A landscape window showing a 9:16 column in its middle.
  Screen::SetSize(1200, 1000);
  Screen::SetViewport({318.75f, 0, 562.5f, 1000});
  WorldBox("wide", {0, 0}, {100, 2});
  Tap({100, 500});
  Tap({1150, 500});
  EXPECT_TRUE(calls.empty());
  Tap({600, 500});
  EXPECT_EQ(CountOf("wide.Down"), 1);
}

}  // namespace
}  // namespace forno_test
