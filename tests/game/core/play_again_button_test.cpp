#include "game/core/play_again_button.h"

#include <gtest/gtest.h>

#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using forno_test::Harness;
using forno_test::Space;
using Vorozedo::FrontFade;
using Vorozedo::PlayAgainButton;

constexpr float kDuration = 0.3f;

// A store-like page: a front fade and a play-again button in the middle, hidden at first.
class PlayAgainButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("Store page", [] {
      AddSharedManagers();
      auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
      auto* cover = GameObject::CreateWith<RectTransform>("Cover", canvas->transform());
      cover->SetActive(false);
      auto* fade = cover->AddComponent<FrontFade>();
      fade->_canvasGroup = cover->AddComponent<engine::CanvasGroup>();
      cover->SetActive(true);

      auto* go = GameObject::CreateWith<RectTransform>("Play again", canvas->transform());
      static_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 200});
      go->AddComponent<engine::Image>();
      auto* again = go->AddComponent<PlayAgainButton>();
      again->_button = go->AddComponent<engine::Button>();
      again->_frontFade = fade;
      again->_duration = kDuration;
      again->_button->onClick.Subscribe(again, &PlayAgainButton::ResetScene);
      go->transform()->SetLocalScale({0, 0, 1});
      go->SetActive(false);
    });
    h.LoadScene("Store page");
    play = h.Find<PlayAgainButton>();
    ASSERT_NE(play, nullptr);
  }
  float Scale() const { return play->transform()->localScale().x; }
  bool Active() const { return play->gameObject()->activeSelf(); }

  Harness h;
  PlayAgainButton* play = nullptr;
};

TEST_F(PlayAgainButtonTest, PopsInPressableAndPopsOutHidden) {
  play->Pop(true);
  h.Step();
  EXPECT_TRUE(Active());
  EXPECT_TRUE(play->_button->interactable);
  h.StepSeconds(kDuration);
  EXPECT_FLOAT_EQ(Scale(), 1);

  play->Pop(false);
  h.Step();
  EXPECT_FALSE(play->_button->interactable) << "not pressable from the start of the pop-out";
  EXPECT_TRUE(Active());
  h.StepSeconds(kDuration);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FALSE(Active());
}

TEST_F(PlayAgainButtonTest, PoppingInAgainDuringThePopOutLeavesItShown) {
  play->Pop(true);
  h.StepSeconds(kDuration + 0.1);
  play->Pop(false);
  h.StepSeconds(kDuration / 2);
  play->Pop(true);
  h.StepSeconds(kDuration * 2);
  EXPECT_TRUE(Active());
  EXPECT_TRUE(play->_button->interactable);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PlayAgainButtonTest, ATapReloadsTheGameSceneAfterHalfASecondWithoutAFade) {
  play->Pop(true);
  h.StepSeconds(kDuration + 0.1);
  h.Tap({540, 960}, Space::Canvas);
  EXPECT_TRUE(h.log().Contains("Sound button"));
  h.StepSeconds(0.4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Store page");
  EXPECT_FLOAT_EQ(h.Find<FrontFade>()->_canvasGroup->alpha, 0);
  h.StepSeconds(0.2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
}

}  // namespace
