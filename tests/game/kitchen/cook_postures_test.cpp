#include "game/kitchen/cook_postures.h"

#include <gtest/gtest.h>

#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(GameSceneTest, TheCookWalksToTheWorktableTurnsAroundAndTakesItsPose) {
  Load();
  CookPostures* cook = game->cook;
  ASSERT_TRUE(cook->animator);
  cook->MoveCook(GameScreen::ingredients);
  h.StepSeconds(0.3);
  EXPECT_NEAR(cook->transform()->localPosition().x, cook->settings.ingredientsPos, 1e-4);
  EXPECT_NEAR(cook->_cookBody->localScale().x, -1, 1e-4) << "facing the table";
  EXPECT_EQ(cook->animator->GetInteger("zona"), 1);
  EXPECT_EQ(cook->animator->currentStateName(), "ingredientes");

  cook->MoveCook(GameScreen::oven, 0.5f);
  h.StepSeconds(0.1);
  cook->MoveCook(GameScreen::Count);  // only stops the walk, finishing it
  EXPECT_NEAR(cook->transform()->localPosition().x, cook->settings.ovenPos, 1e-4);
  EXPECT_NEAR(cook->_cookBody->localScale().x, 1, 1e-4);
  EXPECT_EQ(cook->animator->GetInteger("zona"), 2);
}

TEST_F(GameSceneTest, AReactionPlaysAndTheCookGoesBackToTheScreensPose) {
  Load();
  CookPostures* cook = game->cook;
  cook->SetPosture(GameScreen::oven);
  h.StepSeconds(0.3);
  EXPECT_EQ(cook->animator->currentStateName(), "horno");
  cook->AnimMammaMia();
  h.StepSeconds(0.2);
  EXPECT_EQ(cook->animator->currentStateName(), "mamma");
  h.StepSeconds(1.5);
  EXPECT_EQ(cook->animator->currentStateName(), "horno");
}

}  // namespace
}  // namespace forno_test
