// The idle motions of interface elements and sprites, each on an object of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/breath.h"
#include "shell/fade_sin.h"
#include "shell/fading.h"
#include "shell/heart_pump.h"
#include "shell/hover.h"
#include "shell/mesh_renderer_order.h"
#include "shell/rotate.h"
#include "shell/rotate_icon.h"
#include "shell/scale_idle_animation.h"
#include "shell/scale_loop.h"
#include "shell/shake_rot.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

constexpr float kTol = 1e-3f;

// Loads a scene holding one 200 × 200 element in the middle of a canvas, configured by SETUP
// before it wakes, as the scene builders do.
GameObject* LoadWith(Harness& h, const std::function<void(GameObject*)>& setup) {
  engine::SceneManager::RegisterScene("Motion", [setup] {
    AddSharedManagers();
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    auto* go = GameObject::CreateWith<RectTransform>("Thing", canvas->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 200});
    go->SetActive(false);
    setup(go);
    go->SetActive(true);
  });
  h.LoadScene("Motion");
  h.Step();  // the frame that starts it; its tweens have run one step by now
  GameObject* go = h.FindObject("Thing");
  if (!go) throw std::runtime_error("the motion scene has no Thing");  // fails the test
  return go;
}

// The component, which the test's own set-up put there.
template <class T>
T* Get(GameObject* go) {
  T* c = go->GetComponent<T>();
  if (!c) throw std::runtime_error("missing component");  // fails the test
  return c;
}

Vector3 Scale(GameObject* go) { return go->transform()->localScale(); }
float Angle(GameObject* go) { return go->transform()->localEulerAngles().z; }

// What a motion reads at moments after its start, and how close to that it must be.
struct Moment {
  double at;  // seconds since the frame that started it
  float value;
};
void ExpectAt(Harness& h, std::initializer_list<Moment> moments, const std::function<float()>& read, float tolerance) {
  double now = Harness::kStep;  // that frame has stepped its tweens once
  for (Moment m : moments) {
    h.StepSeconds(m.at - now);
    now = m.at;
    EXPECT_NEAR(read(), m.value, tolerance) << "at " << m.at << " s";
  }
}

TEST(UiMotion, BreathSwellsTheScaleAlongASine) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* breath = g->AddComponent<Breath>();
    breath->_speed = 2;
    breath->_amplitude = 0.1f;
  });
  const float timer = Get<Breath>(go)->_timer;
  h.Step(30);
  const float now = Get<Breath>(go)->_timer;
  EXPECT_NEAR(now - timer, 30 * Harness::kStep * 2, kTol);
  EXPECT_NEAR(Scale(go).x, 1 + 0.1f * std::sin(now), kTol);
  EXPECT_NEAR(Scale(go).y, Scale(go).x, kTol);
  EXPECT_FLOAT_EQ(Scale(go).z, 1);
}

TEST(UiMotion, HoverBobsAndComesBackRoundWhereItWasPut) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) { g->AddComponent<Hover>()->_speed = engine::kPi; });
  const Vector3 start = go->transform()->localPosition();
  float highest = start.y;
  for (int i = 0; i < 120; ++i) {
    h.Step();
    highest = std::max(highest, go->transform()->localPosition().y);
  }
  EXPECT_GT(highest - start.y, 0.2f);
  EXPECT_NEAR(go->transform()->localPosition().y, start.y, 0.05f) << "a whole period later";
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, start.x);
}

TEST(UiMotion, RotateTappedWhirlsTwentyFiveTimesFasterThenSlowsBackToItsSpin) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    g->AddComponent<engine::Image>();
    g->AddComponent<Rotate>()->_canBurst = true;
  });
  auto* rotate = Get<Rotate>(go);
  EXPECT_FLOAT_EQ(rotate->_speed, 50);
  const float before = Angle(go);
  h.Step();
  EXPECT_NEAR(Angle(go) - before, 50 * Harness::kStep, kTol);

  h.PointerDown({540, 960}, Space::Canvas);
  h.PointerUp({540, 960}, Space::Canvas);  // the click lands in this frame's input
  EXPECT_TRUE(rotate->_bursting);
  EXPECT_TRUE(h.log().Contains("Sound button"));
  // Clicked during the frame's input, slowed once in the same frame's update.
  EXPECT_NEAR(rotate->_speed, 50 * 25 * (1 - 2 * Harness::kStep), 0.01f);
  const float fast = rotate->_speed;
  h.Step();
  EXPECT_NEAR(rotate->_speed, fast * (1 - 2 * Harness::kStep), 0.01f);
  ASSERT_TRUE(h.StepUntil([&] { return !rotate->_bursting; }, 10));
  EXPECT_LE(rotate->_speed, 50);
  EXPECT_GT(rotate->_speed, 50 * (1 - 2 * Harness::kStep) - kTol);
}

TEST(UiMotion, RotateWithoutBurstingIgnoresTaps) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    g->AddComponent<engine::Image>();
    g->AddComponent<Rotate>();
  });
  h.Tap({540, 960}, Space::Canvas);
  EXPECT_FLOAT_EQ(Get<Rotate>(go)->_speed, 50);
}

TEST(UiMotion, HeartPumpBeatsTwiceThenRests) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* pump = g->AddComponent<HeartPump>();
    pump->_pumpTime = 0.4f;
    pump->_interval = 1;
    pump->_minSize = 1;
    pump->_maxSize = 1.2f;
  });
  // Beats at 0.2 and 0.6 s, back down at 0.4 and 0.8 s, resting until 1.8 s.
  ExpectAt(
      h, {{0.2, 1.2f}, {0.4, 1}, {0.6, 1.2f}, {0.8, 1}, {1.7, 1}, {2.0, 1.2f}}, [go] { return Scale(go).x; }, 0.02f);
}

TEST(UiMotion, RotateIconRocksBothWaysComesBackStraightAndPauses) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) { g->AddComponent<RotateIcon>(); });
  ExpectAt(
      h, {{0.25, 30}, {0.5, -30}, {0.75, 30}, {1.0, -30}, {1.25, 0}, {2.0, 0}, {2.5, 30}}, [go] { return Angle(go); },
      1.5f);
}

TEST(UiMotion, ShakeRotShakesAfterItsDelayAndAgainAfterAPause) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* shake = g->AddComponent<ShakeRot>();
    shake->_delay = 0.5f;
    shake->_shake = 1;
  });
  h.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(Angle(go), 0);
  h.StepSeconds(0.2);
  EXPECT_NE(Angle(go), 0);
  h.StepSeconds(0.9);  // 1.55 s: the first shake is over, the next starts at 1.75 s
  EXPECT_FLOAT_EQ(Angle(go), 0);
  h.StepSeconds(0.4);
  EXPECT_NE(Angle(go), 0);
}

TEST(UiMotion, ScaleLoopSwellsToItsFinalScaleAndBack) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* loop = g->AddComponent<ScaleLoop>();
    loop->_finalScale = 1.3f;
    loop->_duration = 1;
  });
  ExpectAt(
      h, {{0.5, 1.3f}, {1.0, 1}, {1.5, 1.3f}}, [go] { return Scale(go).x; }, 0.02f);
}

TEST(UiMotion, ScaleIdleAnimationStoppedDuringTheScaleUpStillScalesDownThenRests) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* idle = g->AddComponent<ScaleIdleAnimation>();
    idle->_initScale = {1, 1};
    idle->_finalScale = {1.1f, 0.9f};
    idle->Duration = 1;
  });
  auto* idle = Get<ScaleIdleAnimation>(go);
  h.StepSeconds(0.25);
  idle->StopAnimation();
  h.StepSeconds(0.3);
  EXPECT_NEAR(Scale(go).x, 1.1f, 0.01f);
  EXPECT_NEAR(Scale(go).y, 0.9f, 0.01f);
  h.StepSeconds(0.5);
  EXPECT_NEAR(Scale(go).x, 1, 0.01f);
  h.StepSeconds(1);
  EXPECT_NEAR(Scale(go).x, 1, 0.01f) << "no further swing";

  idle->StartAnimation();
  idle->StartAnimation();  // a second start does not add a second swing
  h.StepSeconds(0.55);
  EXPECT_NEAR(Scale(go).x, 1.1f, 0.01f);
  EXPECT_TRUE(idle->_animating);
}

TEST(UiMotion, FadingAlternatesItsImageBetweenTheTwoAlphas) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* fading = g->AddComponent<Fading>();
    g->AddComponent<engine::Image>()->color.a = 0.2f;
    fading->_max = 1;
    fading->_min = 0.2f;
  });
  auto* image = Get<engine::Image>(go);
  // With the state false at first, the first repeat goes to the maximum again.
  ExpectAt(
      h, {{0.5, 1}, {1.0, 1}, {1.5, 0.2f}, {2.0, 1}}, [image] { return image->color.a; }, 0.03f);
}

// Which of a sprite, an image and a text pulses, for the sets of them present.
TEST(UiMotion, FadeSinPulsesOnlyTheFirstOfSpriteImageAndText) {
  struct Case {
    bool sprite, image, text;
    const char* pulsing;
  };
  for (Case c : {Case{false, false, true, "text"}, {true, false, true, "sprite"}, {false, true, true, "image"}}) {
    Harness h;
    GameObject* go = LoadWith(h, [c](GameObject* g) {
      auto* fade = g->AddComponent<FadeSin>();
      fade->_time = 0.5f;
      fade->_minValue = 0.1f;
      fade->_maxValue = 0.9f;
      if (c.sprite)
        fade->_spriteRend = GameObject::Create("Sprite", g->transform())->AddComponent<engine::SpriteRenderer>();
      if (c.image) fade->_image = g->AddComponent<engine::Image>();
      if (c.text) fade->_text = GameObject::Create("Text", g->transform())->AddComponent<engine::WorldText>();
    });
    auto* fade = Get<FadeSin>(go);
    const std::string pulsing = c.pulsing;
    auto alphaOf = [&](const std::string& which) {
      if (which == "sprite") return fade->_spriteRend->color.a;
      if (which == "image") return fade->_image->color.a;
      return fade->_text->color.a;
    };
    // A sprite's pulse is eased in-sine as a whole, which moves its peak from 1/2 to 2/3 of it.
    const double peak = pulsing == "sprite" ? 2.0 / 3 : 0.5;
    h.StepSeconds(peak - Harness::kStep);
    EXPECT_NEAR(alphaOf(pulsing), 0.9f, 0.03f) << pulsing;
    if (pulsing != "text") { EXPECT_NEAR(alphaOf("text"), 0.1f, 0.03f) << pulsing << " pulses, the text stays"; }
    h.StepSeconds(1 - peak);
    EXPECT_NEAR(alphaOf(pulsing), 0.1f, 0.03f) << pulsing << " comes back down";
    fade->KillSeq();
    EXPECT_FALSE(fade->seq.IsActive());
  }
}

TEST(UiMotion, FadeSinWithNothingToFadeSaysSo) {
  Harness h;
  LoadWith(h, [](GameObject* g) { g->AddComponent<FadeSin>(); });
  h.Step();
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "FadeSin Thing"), 1);
}

TEST(UiMotion, MeshRendererOrderPutsItsRendererAboveTheDefaultLayersSprites) {
  Harness h;
  GameObject* go = LoadWith(h, [](GameObject* g) {
    auto* text = g->AddComponent<engine::WorldText>();
    text->sortingLayerName = "Toppings";
    g->AddComponent<MeshRendererOrder>()->_mesh = text;
  });
  auto* text = Get<engine::WorldText>(go);
  EXPECT_EQ(text->sortingLayerName, "Default");
  EXPECT_EQ(text->sortingOrder, 5);
}

}  // namespace
}  // namespace forno_test
