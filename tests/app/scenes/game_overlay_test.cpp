#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/hud/exit_pop_up.h"
#include "game/hud/play_again_button.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(GameSceneTest, TheShopOpensWithTheNextDayButtonHiddenAndTheExitAtHand) {
  LoadAndOpen();
  auto* playAgain = h.Find<PlayAgainButton>();
  ASSERT_NE(playAgain, nullptr);
  EXPECT_FALSE(playAgain->gameObject()->activeSelf());

  auto* exit = h.Find<ExitPopUp>();
  ASSERT_NE(exit, nullptr);
  h.TapCentreOf("Exit button");
  EXPECT_TRUE(exit->_exitShown);
  h.StepSeconds(1);
  h.PressKey(engine::Key::Back);
  EXPECT_FALSE(exit->_exitShown);
  h.StepSeconds(1);
  EXPECT_FALSE(exit->_exitGroup->gameObject()->activeSelf());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(GameSceneTest, LeavingFromTheExitPopUpEndsTheDayAtTheMenu) {
  LoadAndOpen();
  h.PressKey(engine::Key::Back);
  h.StepSeconds(1);
  h.TapCentreOf("Exit yes");
  EXPECT_TRUE(h.log().Contains("day_leave"));
  EXPECT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 5));
}

}  // namespace
}  // namespace forno_test
