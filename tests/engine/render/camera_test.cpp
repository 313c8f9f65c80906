#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/engine_state.h"

namespace forno_test {
namespace {

using namespace engine;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    ResetEngineState();
  }
  void TearDown() override {
    Engine::Get().Reset();
    Screen::ResetForTests();
  }
  static Camera* MakeCamera(Vector3 position, float rotation = 0, float size = 5) {
    auto* go = GameObject::Create("camera");
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles({0, 0, rotation});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

struct ScreenSetup {
  const char* name;
  int width, height;
  Rect viewport;  // empty: the whole screen
};

const ScreenSetup kScreens[] = {
    {"540x960", 540, 960, {}},
    {"1080x1920", 1080, 1920, {}},
    {"1080x2520", 1080, 2520, {}},
    // A landscape desktop window showing a 9:16 column in its middle.
    {"letterboxed", 1200, 1000, {318.75f, 0, 562.5f, 1000}},
};

void Apply(const ScreenSetup& s) {
  Screen::SetSize(s.width, s.height);
  if (s.viewport.width > 0) Screen::SetViewport(s.viewport);
}

TEST_F(CameraTest, ScreenToWorldAndBackAgreeAtEverySize) {
  Camera* cam = MakeCamera({3, -2, -10}, 30, 6.5f);
  for (const ScreenSetup& s : kScreens) {
    SCOPED_TRACE(s.name);
    Apply(s);
    Rect vp = Screen::viewport();
    const Vector2 points[] = {vp.min(), vp.max(), vp.center(), {vp.x + vp.width * 0.25f, vp.y + vp.height * 0.9f}};
    for (Vector2 p : points) {
      Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 4});
      Vector3 back = cam->WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, p.x, 1e-2);
      EXPECT_NEAR(back.y, p.y, 1e-2);
      EXPECT_NEAR(back.z, 4, 1e-4);
      EXPECT_NEAR(world.z, -6, 1e-4) << "a screen point's z is its distance in front of the camera";
    }
  }
}

TEST_F(CameraTest, ViewportEdgesShowTheOrthographicSizeAroundTheCamera) {
  struct Case {
    const char* name;
    ScreenSetup screen;
    float rotation;
    Vector2 screenPoint;  // as a fraction of the viewport, from its top-left
    Vector2 world;
  };
  // Camera at (1, 2) showing 5 units above and below its centre; the aspect sets the width.
  const Case cases[] = {
      {"centre", kScreens[0], 0, {0.5f, 0.5f}, {1, 2}},
      {"top-left 9:16", kScreens[0], 0, {0, 0}, {1 - 5 * 9.0f / 16, 7}},
      {"bottom-right 9:16", kScreens[1], 0, {1, 1}, {1 + 5 * 9.0f / 16, -3}},
      {"top edge 9:21 sees the same height", kScreens[2], 0, {0.5f, 0}, {1, 7}},
      {"right edge 9:21 sees less width", kScreens[2], 0, {1, 0.5f}, {1 + 5 * 9.0f / 21, 2}},
      {"letterboxed top-left is the viewport's", kScreens[3], 0, {0, 0}, {1 - 5 * 9.0f / 16, 7}},
      {"turned a quarter: screen right is world up", kScreens[0], 90, {1, 0.5f}, {1, 2 + 5 * 9.0f / 16}},
      {"turned a quarter: screen top is world left", kScreens[0], 90, {0.5f, 0}, {-4, 2}},
  };
  Camera* cam = MakeCamera({1, 2, -10});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c.screen);
    cam->transform()->SetLocalEulerAngles({0, 0, c.rotation});
    Rect vp = Screen::viewport();
    Vector3 world = cam->ScreenToWorldPoint({vp.x + c.screenPoint.x * vp.width, vp.y + c.screenPoint.y * vp.height, 0});
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
  }
}

TEST_F(CameraTest, FollowsItsParent) {
  auto* rig = GameObject::Create("rig");
  rig->transform()->SetLocalPosition({10, 0, 0});
  Camera* cam = MakeCamera({0, 5, -10});
  cam->transform()->SetParent(rig->transform(), false);
  Vector3 centre = cam->ScreenToWorldPoint({270, 480, 0});
  EXPECT_NEAR(centre.x, 10, 1e-4);
  EXPECT_NEAR(centre.y, 5, 1e-4);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* notMain = MakeCamera({});
  notMain->isMain = false;
  Camera* disabled = MakeCamera({});
  disabled->SetEnabled(false);
  Camera* hidden = MakeCamera({});
  hidden->gameObject()->SetActive(false);
  Camera* first = MakeCamera({});
  Camera* second = MakeCamera({});
  EXPECT_EQ(Camera::main(), first);
  Destroy(first->gameObject());
  EXPECT_EQ(Camera::main(), second) << "one being destroyed is no longer main";
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::main(), disabled);
}

}  // namespace
}  // namespace forno_test
