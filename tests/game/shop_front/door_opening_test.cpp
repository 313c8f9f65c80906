#include "game/shop_front/door_opening.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/economy/store_manager.h"
#include "game/shop_front/door_closing.h"
#include "shell/localization_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(GameSceneTest, TheDoorOpensOnce4Point25SecondsAfterTheSceneStarts) {
  h.LoadScene("Game");
  DoorOpening* door = h.Find<DoorOpening>();
  ASSERT_NE(door, nullptr);
  int opens = 0;
  float openedAt = -1;
  door->OnOpen.Subscribe([&] {
    ++opens;
    openedAt = engine::Time::time();
  });
  h.Step();  // the scene's components start in this frame
  const float started = engine::Time::time();
  EXPECT_TRUE(door->_canvasGroup->blocksRaycasts) << "the front keeps touches off the kitchen";

  h.StepSeconds(4.0);
  EXPECT_EQ(opens, 0);
  EXPECT_FALSE(door->_canvasGroup->blocksRaycasts) << "touches pass once the zoom begins (1.75 s into the opening)";
  h.StepSeconds(0.5);
  ASSERT_EQ(opens, 1);
  EXPECT_NEAR(openedAt - started, 4.25f, 1.5f / 60);
  EXPECT_FLOAT_EQ(door->_canvasGroup->alpha, 0);
  EXPECT_FALSE(door->_group->gameObject()->activeSelf()) << "the front is hidden";
  EXPECT_FLOAT_EQ(door->parts.door->sizeDelta().x, 0);
  EXPECT_NEAR(door->parts.doorFrame->localScale().x, 2.2f, 1e-4);

  h.StepSeconds(6);
  EXPECT_EQ(opens, 1);
}

TEST_F(GameSceneTest, TheCalendarShowsTheDayAboutToBePlayed) {
  Load();
  EXPECT_EQ(game->doorOpening->parts.dayText->text(), "1") << "no day played yet";
}

TEST_F(GameSceneTest, TheCalendarCountsThePlayedDays) {
  engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, 4);
  Load();
  EXPECT_EQ(game->doorOpening->parts.dayText->text(), "5");
}

TEST_F(GameSceneTest, TheSignTurnsFromClosedToOpenAsTheDoorOpens) {
  Load();
  DoorOpening* door = game->doorOpening;
  LocalizationManager* texts = LocalizationManager::Instance();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(door->parts.signText->text(), texts->GetText("closedSign"));
  h.StepSeconds(2.6);  // 1.5 s of lights, then the sign's turn ends at 1.0 s into the opening
  EXPECT_EQ(door->parts.signText->text(), texts->GetText("openSign"));
  EXPECT_EQ(door->parts.sign->sprite.art, "art/front_sign_open.svg");
}

TEST_F(GameSceneTest, ClosingTheDoorShowsTheFrontAgainAndGoesOnToTheStore) {
  LoadAndOpen();
  DoorClosing* closing = game->doorClosing;
  closing->DoorCloses();
  EXPECT_TRUE(game->doorOpening->_group->gameObject()->activeSelf());
  h.StepSeconds(1.9);
  EXPECT_FALSE(game->storeManager->isOpen());
  EXPECT_NEAR(closing->parts.door->sizeDelta().x, 820, 1e-3);
  EXPECT_NEAR(closing->parts.doorFrame->localScale().x, 1, 1e-4);
  h.StepSeconds(0.2);
  EXPECT_EQ(closing->parts.signText->text(), LocalizationManager::Instance()->GetText("closedSign"));
  EXPECT_TRUE(game->storeManager->isOpen()) << "a day without reviews goes straight to the store";
}

// A tap on the front: on the first day it changes nothing; later it opens the door at once.
struct SkipCase {
  int daysPlayed;
  bool skips;
};
class DoorOpeningSkip : public GameSceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(DoorOpeningSkip, ATapOpensTheDoorAtOnceOnlyAfterTheFirstDay) {
  engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, GetParam().daysPlayed);
  Load();
  DoorOpening* door = game->doorOpening;
  int opens = 0;
  door->OnOpen.Subscribe([&] { ++opens; });
  h.StepSeconds(0.5);
  h.Tap({540, 960}, Space::Canvas);
  h.Step();
  if (!GetParam().skips) {
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(door->_canvasGroup->blocksRaycasts);
    h.StepSeconds(4);
    EXPECT_EQ(opens, 1) << "the opening keeps its own time";
    return;
  }
  ASSERT_EQ(opens, 1);
  EXPECT_TRUE(door->opened());
  EXPECT_FALSE(door->_canvasGroup->blocksRaycasts);
  EXPECT_FLOAT_EQ(door->_canvasGroup->alpha, 0);
  EXPECT_FALSE(door->_group->gameObject()->activeSelf());
  EXPECT_FALSE(door->parts.light->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(door->parts.door->sizeDelta().x, 0);
  EXPECT_NEAR(door->parts.doorFrame->localScale().x, DoorOpening::kFrameZoom, 1e-4);
  EXPECT_EQ(door->parts.signText->text(), LocalizationManager::Translate("openSign"));
  h.Tap({540, 960}, Space::Canvas);
  h.StepSeconds(5);
  EXPECT_EQ(opens, 1) << "neither another tap nor the cut-short opening raises it again";
}

INSTANTIATE_TEST_SUITE_P(Days, DoorOpeningSkip, ::testing::Values(SkipCase{0, false}, SkipCase{3, true}));

}  // namespace
}  // namespace forno_test
