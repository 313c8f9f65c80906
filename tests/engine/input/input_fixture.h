// Fresh engine, input and routing state for the pointer tests on the default 540 × 960
// screen, with a main camera showing 10 world units of height, and components that record
// every pointer call they get.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_cancel_handler.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_enter_handler.h"
#include "engine/input/i_pointer_exit_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/engine_state.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/engine_test.h"

namespace forno_test {

using namespace engine;

// Every call any recorder got, in order, as "name.Call".
inline std::vector<std::string> calls;

inline int CountOf(const std::string& call) { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

// Takes every pointer call and writes it down; a test can add a reaction to some of them.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerCancelHandler {
 public:
  std::function<void(Recorder*)> onDown, onDrag, onUp;
  PointerEvent last;

  void OnPointerDown(const PointerEvent& e) override { Record("Down", e, onDown); }
  void OnPointerUp(const PointerEvent& e) override { Record("Up", e, onUp); }
  void OnPointerClick(const PointerEvent& e) override { Record("Click", e, {}); }
  void OnDrag(const PointerEvent& e) override { Record("Drag", e, onDrag); }
  void OnPointerEnter(const PointerEvent& e) override { Record("Enter", e, {}); }
  void OnPointerExit(const PointerEvent& e) override { Record("Exit", e, {}); }
  void OnPointerCancel(const PointerEvent& e) override { Record("Cancel", e, {}); }

 private:
  void Record(const char* call, const PointerEvent& e, const std::function<void(Recorder*)>& react) {
    calls.push_back(name() + "." + call);
    last = e;
    if (react) react(this);
  }
};

// Only clicks, like a button.
class ClickRecorder : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { calls.push_back(name() + ".Click"); }
};

// A renderer with nothing to draw: it only gives a collider its sorting layer and order.
struct SortedRenderer : Renderer {};

// Where a test's world object sorts.
struct Sorting {
  const char* layer = nullptr;  // null: no renderer
  int order = 0;
  float z = 0;
};

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetEngineState();
    calls.clear();
    auto* cam = GameObject::Create("camera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    DontDestroyOnLoad(cam);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Input::Reset();
    EventSystem::Reset();
    SortingLayers::Reset();
    Screen::ResetForTests();
  }

  // Screen points of world and canvas points, for injecting in either space.
  static Vector2 World(Vector2 p) { return Camera::main()->WorldToScreenPoint(p).xy(); }
  static Vector2 OnCanvas(Vector2 p) { return Canvas::CanvasToScreen(p); }

  // One event, then the frame that routes it.
  static void Down(Vector2 screen, int id = 0) {
    Input::QueuePointerDown(id, screen);
    Step();
  }
  static void Move(Vector2 screen, int id = 0) {
    Input::QueuePointerMove(id, screen);
    Step();
  }
  static void Up(Vector2 screen, int id = 0) {
    Input::QueuePointerUp(id, screen);
    Step();
  }
  static void Tap(Vector2 screen, int id = 0) {
    Input::QueuePointerDown(id, screen);
    Input::QueuePointerUp(id, screen);
    Step();
  }

  // A world object of SIZE at POSITION with a box collider and a recorder.
  static Recorder* WorldBox(const std::string& name, Vector2 position, Vector2 size = {2, 2}, Sorting sorting = {},
                            Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({position.x, position.y, sorting.z});
    go->AddComponent<BoxCollider2D>()->size = size;
    if (sorting.layer) {
      auto* sprite = go->AddComponent<SortedRenderer>();
      sprite->sortingLayerName = sorting.layer;
      sprite->sortingOrder = sorting.order;
    }
    return go->AddComponent<Recorder>();
  }

  static Canvas* MakeCanvas(const std::string& name = "canvas") {
    return GameObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
  }
  // A centred interface panel of SIZE at canvas offset POSITION from the centre of PARENT.
  static Panel* MakePanel(const std::string& name, Transform* parent, Vector2 position = {},
                          Vector2 size = {200, 200}) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go->AddComponent<Panel>();
  }
};

}  // namespace forno_test
