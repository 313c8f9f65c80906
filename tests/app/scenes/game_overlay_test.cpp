#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/core/exit_pop_up.h"
#include "game/core/play_again_button.h"
#include "tests/game/core/game_scene_fixture.h"

namespace Vorozedo {
namespace {

using forno_test::Space;

TEST_F(GameSceneTest, TheShopOpensWithTheNextDayButtonHiddenAndTheExitAtHand) {
  LoadAndOpen();
  auto* playAgain = h.Find<PlayAgainButton>();
  ASSERT_NE(playAgain, nullptr);
  EXPECT_FALSE(playAgain->gameObject()->activeSelf());

  auto* exit = h.Find<ExitPopUp>();
  ASSERT_NE(exit, nullptr);
  engine::GameObject* button = h.FindObject("Exit button");
  ASSERT_NE(button, nullptr);
  auto corners = static_cast<engine::RectTransform*>(button->transform())->GetCanvasCorners();
  h.Tap((corners[0] + corners[2]) * 0.5f, Space::Canvas);
  EXPECT_TRUE(exit->_exitShown);
  h.StepSeconds(1);
  h.PressKey(engine::Key::Back);
  EXPECT_FALSE(exit->_exitShown);
  h.StepSeconds(1);
  EXPECT_FALSE(exit->_exitGroup->gameObject()->activeSelf());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
}

}  // namespace
}  // namespace Vorozedo
