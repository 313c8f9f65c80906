#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/money_spawner.h"
#include "game/tutorial/narrative_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "shell/text_shake_tween.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST(GameManagerMoney, CounterShowsTwoDecimalsBelowAThousandAndWholeUnitsFromThere) {
  EXPECT_EQ(GameManager::FormatMoney(999.5f), "999.50");
  EXPECT_EQ(GameManager::FormatMoney(1234.6f), "1235");
  EXPECT_EQ(GameManager::FormatMoney(1000), "1000");
  EXPECT_EQ(GameManager::FormatMoney(0), "0.00");
  EXPECT_EQ(GameManager::FormatMoney(-2), "-2.00");
}

TEST_F(GameSceneTest, TheCounterStartsAtTheStoredMoneyAndFollowsThePickedUpMoney) {
  Load();
  EXPECT_EQ(game->moneyText->text(), "50.00");
  game->AddVisualMoney(949.5f);
  EXPECT_EQ(game->moneyText->text(), "999.50");
  game->AddVisualMoney(235.1f);
  EXPECT_EQ(game->moneyText->text(), "1235");
  EXPECT_FLOAT_EQ(game->totalMoney(), 50) << "picking money up only moves the counter";
}

TEST_F(GameSceneTest, TryCloseRetriesEverySecondUntilNoCustomerAndTheNarrativeEventIsDone) {
  LoadAndOpen();
  ClientManager* clients = game->clientManager;
  ASSERT_TRUE(h.StepUntil([clients] { return clients->IsClientActive(); }, 2)) << "the day's first customer";
  Client* served = clients->GetFirstActiveClient();
  ASSERT_TRUE(h.StepUntil([served] { return served->clickable(); }, 4));
  clients->SetActiveClient(served);
  game->narrativeManager->_events = {{std::vector<Vorozedo::CharacterInteraction>(2)}};
  game->TryClose();
  EXPECT_TRUE(game->closing());

  h.StepSeconds(1.05);
  EXPECT_TRUE(served->Popped()) << "a customer being served is not sent away";
  EXPECT_TRUE(game->gameActive()) << "a customer is still being served";
  served->LeaveForced();
  h.StepSeconds(1.0);
  EXPECT_TRUE(game->gameActive()) << "today's narrative event is not over";
  game->narrativeManager->_events[0]._currentNarrativeInteractionIdx = 2;
  h.StepSeconds(0.9);
  EXPECT_TRUE(game->gameActive()) << "the next try is a second after the last";
  h.StepSeconds(0.2);
  EXPECT_FALSE(game->gameActive());
  EXPECT_TRUE(game->daySummary->shown());

  h.StepSeconds(3);
  EXPECT_FALSE(clients->IsClientActive()) << "no customer comes in once the day is closing";
  EXPECT_FALSE(clients->spawning());
}

TEST_F(GameSceneTest, ADayEndingWithPilesTakesThemAndShowsTheSummaryASecondLater) {
  LoadAndOpen();
  game->AddAndSpawnMoney(10, 2);
  game->AddAndSpawnMoney(5, 1);
  game->SpendMoney(3);
  EXPECT_FALSE(game->moneySpawner->IsMoneySpawned()) << "the piles appear on the next tween update";
  h.Step();
  ASSERT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), 18);

  game->TryClose();
  EXPECT_FALSE(game->gameActive());
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), 0) << "the piles are taken at once";
  EXPECT_EQ(game->moneyText->text(), "65.00") << "50 stored + 18 paid - 3 spent";
  EXPECT_FALSE(game->daySummary->shown());

  h.StepSeconds(0.9);
  EXPECT_FALSE(game->moneySpawner->IsMoneySpawned());
  EXPECT_FALSE(game->daySummary->shown());
  h.StepSeconds(0.2);
  ASSERT_TRUE(game->daySummary->shown());
  ASSERT_TRUE(h.StepUntil([this] { return game->daySummary->figuresIn(); }, 1));
  EXPECT_FLOAT_EQ(game->daySummary->payments(), 15);
  EXPECT_FLOAT_EQ(game->daySummary->tips(), 3);
  EXPECT_FLOAT_EQ(game->daySummary->moneySpent(), 3);
  EXPECT_FLOAT_EQ(game->daySummary->earnings(), 15);
}

TEST_F(GameSceneTest, TheAdCustomerRewardDoublesThePilesAndPaysTheDoubleAsTheDaysAdBonus) {
  LoadAndOpen();
  game->clientManager->SetHasCliendAdReward(true);
  game->AddAndSpawnMoney(10, 2);
  EXPECT_FALSE(game->moneySpawner->IsMoneySpawned()) << "the piles appear on the next tween update";
  h.Step();
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), 24);
  EXPECT_FLOAT_EQ(game->paymentMoney(), 10);
  EXPECT_FLOAT_EQ(game->tipMoney(), 2);
  EXPECT_FLOAT_EQ(game->adBonusMoney(), 12);
  EXPECT_FLOAT_EQ(game->totalMoney(), 74) << "the ad bonus is part of the day's accounts";

  float taken = 0;
  game->moneySpawner->OnMoneyTaken.Subscribe([&taken](float amount) { taken += amount; });
  game->moneySpawner->TakeAll();
  EXPECT_FLOAT_EQ(taken, 24);
  h.StepSeconds(0.6);  // the last pile goes when its punch ends
  EXPECT_FLOAT_EQ(game->visualMoney(), 74) << "once the last pile is gone the counter shows the accounts";
  EXPECT_EQ(game->moneyText->text(), "74.00");
}

TEST_F(GameSceneTest, WithEveryTutorialDoneThereIsNoTutorialManagerAndAllCountAsDone) {
  engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  Load();
  EXPECT_FALSE(game->tutorialManager());
  EXPECT_EQ(h.Find<TutorialManager>(), nullptr);
  for (int t = 0; t < static_cast<int>(TutorialType::Count); ++t)
    EXPECT_TRUE(game->IsTutorialDone(static_cast<TutorialType>(t))) << t;
  EXPECT_FLOAT_EQ(game->clock->DayDuration, 150) << "the day's length comes from the clock's default";
}

TEST_F(GameSceneTest, WithTutorialsLeftTheManagerAnswers) {
  engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 1);  // only the first pizza done
  Load();
  ASSERT_TRUE(game->tutorialManager());
  EXPECT_TRUE(game->IsTutorialDone(TutorialType::makePizza));
  EXPECT_FALSE(game->IsTutorialDone(TutorialType::ovenBurn));
}

TEST_F(GameSceneTest, OpeningTheDoorStartsTheDay) {
  engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  Load();
  EXPECT_FALSE(game->IsGameActive());
  EXPECT_FALSE(game->clientManager->spawning());
  ASSERT_TRUE(h.StepUntil([this] { return game->doorOpening->opened(); }, 6));
  EXPECT_TRUE(game->IsGameActive());
  EXPECT_TRUE(game->clientManager->spawning());
  EXPECT_TRUE(game->clock->started());
  EXPECT_NEAR(game->TimeLeft(), 150, 0.1);
}

TEST_F(GameSceneTest, TheRatingPromptPausesTheGameForTheRestOfTheScene) {
  LoadAndOpen();
  engine::PlayerPrefs::SetInt(ProgressManager::COMPLETITIONS_KEY, 3);
  game->Rate();
  EXPECT_TRUE(game->Rating());
  EXPECT_FALSE(game->IsGameActive());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ProgressManager::COMPLETITIONS_KEY), 0);
}

TEST(Clock, LongDaysAddFivePercentOfTheBasePerLevel) {
  forno_test::Harness h;
  auto* go = engine::GameObject::Create("Clock");
  auto* clock = go->AddComponent<Clock>();
  clock->SetDayTime(150);
  EXPECT_FLOAT_EQ(clock->DayDuration, 150);
  auto* progress = engine::GameObject::Create("Progress")->AddComponent<ProgressManager>();
  progress->PurchaseUpgrade(UpgradeType::LongDays);
  progress->PurchaseUpgrade(UpgradeType::LongDays);
  clock->SetDayTime(150);
  EXPECT_FLOAT_EQ(clock->DayDuration, 165);
}

}  // namespace
}  // namespace forno_test
