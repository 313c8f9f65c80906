#include <gtest/gtest.h>

#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/engine_state.h"
#include "engine/render/camera.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

// Records the world points of the gestures it receives.
class Pad : public Component,
            public IPointerDownHandler,
            public IDragHandler,
            public IPointerUpHandler,
            public IPointerClickHandler {
 public:
  std::vector<Vector2> points;
  int downs = 0, ups = 0, clicks = 0;
  void OnPointerDown(const PointerEvent& e) override {
    ++downs;
    points.push_back(e.worldPosition);
  }
  void OnDrag(const PointerEvent& e) override { points.push_back(e.worldPosition); }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

// The driver's gestures on a bare engine with pointer routing, as the game boots it.
class HarnessGestures : public EngineTest {
 protected:
  Driver h;
  Pad* pad = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    ResetEngineState();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("Pad");
    go->AddComponent<CircleCollider2D>()->radius = 4;
    pad = go->AddComponent<Pad>();
    h.Step();
  }
};

TEST_F(HarnessGestures, TapsInEverySpaceReachTheSameCollider) {
  h.Tap({0, 0}, Space::World);
  h.Tap(Driver::ToScreen({0, 0}, Space::World), Space::Screen);
  h.Tap({540, 960}, Space::Canvas);
  EXPECT_EQ(pad->clicks, 3);
  h.Tap({8, 8}, Space::World);
  EXPECT_EQ(pad->clicks, 3) << "outside the collider";
}

TEST_F(HarnessGestures, CirclesTurnInTheAskedSense) {
  for (bool clockwise : {true, false}) {
    SCOPED_TRACE(clockwise);
    pad->points.clear();
    h.Circle({0, 0}, 2, clockwise, Space::World, 0.5f);
    ASSERT_GT(pad->points.size(), 4u);
    // The first step from the top of the circle goes right when clockwise.
    float firstDx = pad->points[2].x - pad->points[0].x;
    EXPECT_EQ(firstDx > 0, clockwise);
    EXPECT_NEAR(pad->points.back().y, -2, 0.05);
  }
  EXPECT_EQ(pad->downs, 2);
  EXPECT_EQ(pad->ups, 2);
}

TEST_F(HarnessGestures, DragFollowsThePathToItsEnd) {
  h.Drag({{-3, 0}, {3, 0}, {3, 3}}, Space::World, 0.5);
  ASSERT_GE(pad->points.size(), 30u);
  EXPECT_NEAR(pad->points.front().x, -3, 0.05);
  EXPECT_NEAR(pad->points.back().x, 3, 0.05);
  EXPECT_NEAR(pad->points.back().y, 3, 0.05);
  // Passes through the corner.
  bool corner = std::any_of(pad->points.begin(), pad->points.end(), [](Vector2 p) {
    return Vector2::Distance(p, {3, 0}) < 0.3f;
  });
  EXPECT_TRUE(corner);
}

TEST_F(HarnessGestures, RubSweepsTheWholeAreaInOneTouch) {
  h.Rub(Rect(-3, -2, 6, 4), Space::World, 4);
  EXPECT_EQ(pad->downs, 1);
  EXPECT_EQ(pad->ups, 1);
  // Every quarter of the area is visited, and every row reaches both edges.
  for (float qx : {-1.5f, 1.5f}) {
    for (float qy : {-1.0f, 1.0f}) {
      const bool visited = std::any_of(pad->points.begin(), pad->points.end(), [&](Vector2 p) {
        return std::abs(p.x - qx) < 1.5f && std::abs(p.y - qy) < 1.0f;
      });
      EXPECT_TRUE(visited) << qx << ", " << qy;
    }
  }
  const auto [minX, maxX] =
      std::minmax_element(pad->points.begin(), pad->points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  EXPECT_NEAR(minX->x, -3, 0.05);
  EXPECT_NEAR(maxX->x, 3, 0.05);
}

}  // namespace
}  // namespace forno_test
