// The game scene played through the harness, the way a player reaches it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/rect_transform.h"
#include "game/core/progress_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/store_manager.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/pizza.h"
#include "game/pizza/trash_can.h"
#include "shell/session_counter.h"
#include "shell/text_shake_tween.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST_F(GameSceneTest, TappingTheDoughButtonChargesTheDoughAndSpawnsADough) {
  LoadAndOpen();
  const float price = game->ingredientManager->settings.doughPrice;
  EXPECT_FLOAT_EQ(price, 2) << "from content/data/ingredients.json";
  GoToTable();
  ASSERT_EQ(h.Find<Pizza>(), nullptr);
  EXPECT_FLOAT_EQ(game->moneySpent(), 0) << "going to the table costs nothing";

  AskForDough();

  Pizza* pizza = h.Find<Pizza>();
  ASSERT_NE(pizza, nullptr);
  EXPECT_EQ(game->activePizza.get(), pizza);
  EXPECT_EQ(pizza->transform()->parent(), game->mainCamera->transform()) << "the dough travels with the camera";
  EXPECT_FLOAT_EQ(game->moneySpent(), price);
  EXPECT_FLOAT_EQ(game->totalMoney(), 50 - price);
  EXPECT_EQ(game->moneyText->text(), "48.00");
  EXPECT_FALSE(game->doughButton->activeSelf()) << "one dough at a time";
  EXPECT_TRUE(pizza->eventsSubscribed());

  h.StepSeconds(0.5);
  EXPECT_TRUE(pizza->landed());
  EXPECT_NEAR(pizza->transform()->localPosition().y, -4, 1e-4);
}

TEST_F(GameSceneTest, TheFrontKeepsTheKitchenFromTapsUntilItOpens) {
  Load();
  TapElement(game->screenManager->toDoughButton);
  h.StepSeconds(0.5);
  EXPECT_EQ(game->screenManager->GetCurrentScreen(), GameScreen::delivery);
  EXPECT_EQ(h.Find<Pizza>(), nullptr);
  EXPECT_FLOAT_EQ(game->moneySpent(), 0);
}

TEST_F(GameSceneTest, ShapingTheDoughShowsTheTrashCanAndThrowingThePizzaAwayBringsTheButtonBack) {
  LoadAndOpen();
  AskForDough();
  Pizza* pizza = game->activePizza;
  ASSERT_NE(pizza, nullptr);
  h.StepSeconds(0.5);
  pizza->EndDough();
  h.StepSeconds(0.5);  // the dough fades into the base first
  EXPECT_TRUE(game->trashCan->isShown());

  pizza->Tosh();
  engine::Engine::Get().Destroy(pizza->gameObject());
  h.Step();
  EXPECT_FALSE(game->activePizza);
  EXPECT_FALSE(game->trashCan->isShown());
  EXPECT_TRUE(game->doughButton->activeSelf()) << "a new dough can be asked for";
}

TEST_F(GameSceneTest, AWholeDayPaysItsNetIntoTheStoreAndQuittingFlushesIt) {
  LoadAndOpen();
  AskForDough();
  const float price = game->ingredientManager->settings.doughPrice;

  // The day runs its clock out, then the summary takes the figures.
  ASSERT_TRUE(h.StepUntil([this] { return game->daySummary->figuresIn(); }, game->clock->DayDuration + 3));
  EXPECT_FLOAT_EQ(game->daySummary->earnings(), -price);
  EXPECT_EQ(ProgressManager::Instance()->DaysPlayed(), 1);
  game->daySummary->DisappearAnimation();
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 50 - price);
  // The door closes once the day's last customers have gone.
  ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen(); }, 15));

  h.Quit();
  std::ifstream file(h.PrefsPath());
  ASSERT_TRUE(file.good());
  const nlohmann::json prefs = nlohmann::json::parse(file);
  EXPECT_FLOAT_EQ(prefs.at(ProgressManager::MONEY_KEY).get<float>(), 50 - price);
  EXPECT_EQ(prefs.at(ProgressManager::DAYS_KEY).get<int>(), 1);
  EXPECT_EQ(prefs.at(SessionCounter::PP_sessionCount).get<int>(), 1);
  EXPECT_TRUE(h.log().Contains("Analytics day_leave")) << "quitting reports the player leaving the day";
}

}  // namespace
}  // namespace forno_test
