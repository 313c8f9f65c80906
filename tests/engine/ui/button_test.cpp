#include "engine/ui/button.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

class ButtonTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    auto* rt =
        static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Button", canvas->transform())->transform());
    rt->SetSizeDelta({400, 200});  // pixels 170..370 across, 430..530 down
    image_ = rt->gameObject()->AddComponent<Image>();
    button_ = rt->gameObject()->AddComponent<Button>();
    button_->colors.fadeDuration = 0;
    button_->onClick.Subscribe([this] { ++clicks_; });
    Step();
  }
  void TearDown() override {
    Input::Reset();
    EventSystem::Reset();
    RenderTest::TearDown();
  }
  void Tap(Vector2 down, Vector2 up) {
    Input::QueuePointerDown(0, down);
    Step();
    Input::QueuePointerUp(0, up);
    Step();
  }

  Image* image_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonTest, ClicksWhenPressedAndLiftedOnItWhileInteractable) {
  Tap({270, 480}, {280, 470});
  EXPECT_EQ(clicks_, 1);
  Tap({270, 480}, {500, 900});  // slid off before lifting
  EXPECT_EQ(clicks_, 1);
  Tap({20, 20}, {270, 480});  // pressed elsewhere
  EXPECT_EQ(clicks_, 1);
  button_->interactable = false;
  Tap({270, 480}, {270, 480});
  EXPECT_EQ(clicks_, 1);
  button_->interactable = true;
  auto* group = button_->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({270, 480}, {270, 480});
  EXPECT_EQ(clicks_, 1);
  group->interactable = true;
  Tap({270, 480}, {270, 480});
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, TintsItsGraphicForEachState) {
  button_->colors.normal = Color::FromRGB(0xFFFFFF);
  button_->colors.highlighted = Color::FromRGB(0xEEEEEE);
  button_->colors.pressed = Color::FromRGB(0x808080);
  button_->colors.disabled = Color::FromRGB(0x404040);
  Step();
  EXPECT_EQ(image_->color, button_->colors.normal);
  Input::QueuePointerMove(0, {270, 480});  // the mouse hovering
  Step();
  EXPECT_EQ(button_->state(), Button::State::Highlighted);
  EXPECT_EQ(image_->color, button_->colors.highlighted);
  Input::QueuePointerDown(0, {270, 480});
  Step();
  EXPECT_EQ(image_->color, button_->colors.pressed);
  DrawFrame();
  EXPECT_EQ(PixelAt(270, 480), (Rgb{0x80, 0x80, 0x80}));
  Input::QueuePointerUp(0, {270, 480});
  Input::QueuePointerMove(0, {20, 20});
  Step();
  EXPECT_EQ(image_->color, button_->colors.normal);
  button_->interactable = false;
  Step();
  EXPECT_EQ(image_->color, button_->colors.disabled);
}

TEST_F(ButtonTest, FadesBetweenTintsOverItsFadeDuration) {
  button_->colors.fadeDuration = 0.1f;
  button_->colors.pressed = Color::black();
  Input::QueuePointerDown(0, {270, 480});
  Step(3);  // 0.05 s of a 0.1 s fade
  EXPECT_NEAR(image_->color.r, 0.5f, 0.02f);
  Step(4);
  EXPECT_EQ(image_->color, Color::black());
}

}  // namespace
}  // namespace forno_test
