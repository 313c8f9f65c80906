/*
 * Checks that the play-again button scales in and out and that a tap on it loads the game scene.
 * Each test runs on a page built with just the shared managers, a front fade and the button, which
 * starts inactive at scale 0. The waits are counted from the button's own pop duration, so they
 * follow its setting.
 */
#include "game/hud/play_again_button.h"

#include <gtest/gtest.h>

#include "app/scenes/play_again_button_builder.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Vorozedo::FrontFade;
using Vorozedo::PlayAgainButton;

// A store-like page: a front fade and the play-again button, hidden at first.
class PlayAgainButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("Store page", [] {
      AddSharedManagers();
      auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>();
      auto* cover = GameObject::CreateWith<RectTransform>("Cover", canvas->transform());
      // Inactive while it is put together, so the fade is first activated with its canvas group
      // set.
      cover->SetActive(false);
      auto* fade = cover->AddComponent<FrontFade>();
      fade->_canvasGroup = cover->AddComponent<engine::CanvasGroup>();
      cover->SetActive(true);

      play_again_button_builder::BuildPlayAgainButton(canvas->transform(), fade);
    });
    h.LoadScene("Store page");
    play = h.Find<PlayAgainButton>();
    ASSERT_NE(play, nullptr);
    duration = play->settings.popDuration;
  }
  float Scale() const { return play->transform()->localScale().x; }
  bool Active() const { return play->gameObject()->activeSelf(); }

  Harness h;
  PlayAgainButton* play = nullptr;
  float duration = 0;
};

TEST_F(PlayAgainButtonTest, PopsInPressableAndPopsOutHidden) {
  EXPECT_FALSE(Active());
  EXPECT_FLOAT_EQ(Scale(), 0);
  play->Pop(true);
  h.Step();
  EXPECT_TRUE(Active());
  EXPECT_TRUE(play->_button->interactable);
  h.StepSeconds(duration);
  EXPECT_FLOAT_EQ(Scale(), 1);

  play->Pop(false);
  // One frame into the pop-out the button is still visible but already refuses presses; the object
  // is switched off only at the end.
  h.Step();
  EXPECT_FALSE(play->_button->interactable) << "not pressable from the start of the pop-out";
  EXPECT_TRUE(Active());
  h.StepSeconds(duration);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FALSE(Active());
}

TEST_F(PlayAgainButtonTest, PoppingInAgainDuringThePopOutLeavesItShown) {
  play->Pop(true);
  h.StepSeconds(duration + 0.1);
  play->Pop(false);
  // Half a duration leaves the pop-out unfinished. Its ending, which would deactivate the button,
  // must not take effect after the new pop-in.
  h.StepSeconds(duration / 2);
  play->Pop(true);
  // Twice the duration runs past the end of the new pop-in and past the point where the
  // interrupted pop-out would have finished.
  h.StepSeconds(duration * 2);
  EXPECT_TRUE(Active());
  EXPECT_TRUE(play->_button->interactable);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(PlayAgainButtonTest, ATapReloadsTheGameSceneAfterHalfASecondWithoutAFade) {
  play->Pop(true);
  h.StepSeconds(duration + 0.1);
  h.TapCentreOf(play);
  EXPECT_TRUE(h.log().Contains("Sound button"));
  // The waits bracket the half second: the old scene is still active at 0.4 and the game scene at
  // 0.6. The fade's alpha staying at 0 shows that the cover takes no part.
  h.StepSeconds(0.4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Store page");
  EXPECT_FLOAT_EQ(h.Find<FrontFade>()->_canvasGroup->alpha, 0);
  h.StepSeconds(0.2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
}

}  // namespace
}  // namespace forno_test
