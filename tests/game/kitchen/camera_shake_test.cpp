#include "game/kitchen/camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Vector3;

constexpr Vector3 kRest{15, 0, -10};

float Distance(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class CameraShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("ShakeTest", [] {
      auto* go = engine::GameObject::Create("Camera");
      go->transform()->SetLocalPosition(kRest);
      auto* component = go->AddComponent<CameraShake>();
      component->settings.shakeDuration = 0.5f;
      component->SetEnabled(false);
    });
    h.LoadScene("ShakeTest");
    shake = h.Find<CameraShake>();
    ASSERT_NE(shake, nullptr);
  }
  Vector3 Position() const { return shake->transform()->localPosition(); }

  forno_test::Harness h;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ShakesWithinItsRadiusAndComesBackToWhereItWas) {
  shake->SetEnabled(true);
  bool moved = false;
  for (int frame = 0; frame < 20; ++frame) {
    h.Step();
    EXPECT_LE(Distance(Position(), kRest), shake->settings.shakeAmount + 1e-5f);
    moved = moved || Distance(Position(), kRest) > 1e-4f;
  }
  EXPECT_TRUE(moved);
  h.StepSeconds(1);
  EXPECT_FALSE(shake->enabled());
  EXPECT_EQ(Position(), kRest);
  EXPECT_EQ(shake->shakeTime(), 0);
}

TEST_F(CameraShakeTest, EnablingItAgainWhileItShakesChangesNothing) {
  shake->SetEnabled(true);
  h.StepSeconds(0.25);
  const float left = shake->shakeTime();
  ASSERT_GT(left, 0);
  ASSERT_LT(left, shake->settings.shakeDuration);
  shake->SetEnabled(true);
  EXPECT_EQ(shake->shakeTime(), left);
  EXPECT_EQ(shake->originalPos(), kRest);
  h.StepSeconds(0.35);
  EXPECT_FALSE(shake->enabled()) << "the running shake ends with its own time";
  EXPECT_EQ(Position(), kRest);
}

TEST_F(CameraShakeTest, TheDecreaseFactorSpeedsTheEndUp) {
  shake->settings.decreaseFactor = 2;
  shake->SetEnabled(true);
  h.StepSeconds(0.3);
  EXPECT_FALSE(shake->enabled());
  EXPECT_EQ(Position(), kRest);
}

TEST_F(CameraShakeTest, SwitchedOffEarlyItStillPutsTheTransformBack) {
  shake->SetEnabled(true);
  h.Step(3);
  shake->SetEnabled(false);
  EXPECT_EQ(Position(), kRest);
}

}  // namespace
}  // namespace forno_test
