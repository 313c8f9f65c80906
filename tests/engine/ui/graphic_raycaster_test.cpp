#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

TEST_F(UiTest, RaycastHitFollowsTheTurnedRect) {
  Canvas* canvas = MakeCanvas();
  Panel* bar = MakePanel("bar", canvas->transform(), {.sizeDelta = {400, 40}});
  bar->transform()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(bar->RaycastHit({540, 1150}));
  EXPECT_FALSE(bar->RaycastHit({720, 960})) << "on the bar only if it were not turned";
}

TEST_F(UiTest, TheTopmostTargetUnderThePointIsHit) {
  Canvas* hud = MakeCanvas("hud", 0);
  Canvas* popup = MakeCanvas("popup", 5);
  Panel* background =
      MakePanel("background", hud->transform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  Panel* button = MakePanel("button", hud->transform(), {.sizeDelta = {300, 300}});
  Panel* label = MakePanel("label", button->transform(), {.sizeDelta = {100, 100}});
  label->raycastTarget = false;
  Panel* dialog = MakePanel("dialog", popup->transform(), {.anchoredPosition = {0, 500}, .sizeDelta = {600, 400}});

  EXPECT_EQ(GraphicRaycaster::Raycast({540, 960}), button) << "the label lets the pointer through to its button";
  EXPECT_EQ(GraphicRaycaster::Raycast({100, 100}), background);
  EXPECT_EQ(GraphicRaycaster::Raycast({540, 1460}), dialog) << "a canvas of higher order is above";
  dialog->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(GraphicRaycaster::Raycast({540, 1460}), background);
  button->transform()->SetAsFirstSibling();
  EXPECT_EQ(GraphicRaycaster::Raycast({540, 960}), background) << "a later sibling is above";
  EXPECT_EQ(GraphicRaycaster::Raycast({-10, 960}), nullptr);
}

}  // namespace
}  // namespace forno_test
