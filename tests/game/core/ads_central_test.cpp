// The game's ad placements in the real game scene: the two gates in front of interstitials, one
// full-screen ad at a time, and an interstitial held back while a finger is on the game.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "game/core/ads_central_data.h"
#include "game/customers/client_manager.h"
#include "game/pizza/pizza.h"
#include "tests/game/core/ads_scene_fixture.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

constexpr float kClosed = 1e6f;  // a time gate that never opens within a test

TEST(AdPlacementsData, TheWaitBeforeInterstitialsIsReadAndAnAbsurdOneKeepsTheDefault) {
  engine::Log::SetEcho(false);
  const DesignerFile file{"data/ad_placements.json"};
  const auto read = [&file](const std::string& path) { return ads_central_data::ReadFile(path, file.name()); };
  EXPECT_EQ(read(file.shipped()), AdsCentral::Settings{});
  EXPECT_FLOAT_EQ(read(file.With("/interstitialsTime", 0)).interstitialsTime, 0);
  for (const nlohmann::json& bad : {nlohmann::json(-5), nlohmann::json(1e9), nlohmann::json("soon")}) {
    SCOPED_TRACE(bad.dump());
    engine::LogCapture log;
    EXPECT_EQ(read(file.With("/interstitialsTime", bad)), AdsCentral::Settings{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "interstitialsTime"), 1);
  }
}

TEST_F(AdsSceneTest, TheTimeGateAloneLetsNoInterstitialThrough) {
  LoadWithAds();
  central->settings.interstitialsTime = 0;
  h.Step();
  central->ShowInterstitial();
  EXPECT_FALSE(central->InterstitialsAllowed()) << "no day has started";
  EXPECT_EQ(fake->interstitialShows, 0);
}

TEST_F(AdsSceneTest, InterstitialsComeOnlyOnceTheDayHasStartedAndTheTimeHasPassed) {
  LoadWithAds(false);
  central->settings.interstitialsTime = kClosed;
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.Step();
  ASSERT_TRUE(game->clientManager->spawning()) << "no rewarded ad: the day starts normally";
  fake->loaded = true;
  central->ShowInterstitial();
  EXPECT_EQ(fake->interstitialShows, 0) << "the game gate alone";

  central->settings.interstitialsTime = 0;
  h.Step();
  EXPECT_TRUE(central->InterstitialsAllowed());
  central->ShowInterstitial();
  EXPECT_EQ(fake->interstitialShows, 1);
  EXPECT_TRUE(h.log().Contains("Allow Interstitials"));
}

TEST_F(AdsSceneTest, ACustomerSentAwayBringsAnInterstitialAtTheEndOfItsLeaving) {
  LoadWithAds(false);
  central->settings.interstitialsTime = 0;
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  ASSERT_TRUE(h.StepUntil([this] { return game->clientManager->IsClientActive(); }, 30));
  fake->loaded = true;
  h.StepSeconds(2);  // in its place at the counter
  ASSERT_EQ(fake->interstitialShows, 0);
  game->clientManager->TryClientsLeave();  // closing time
  EXPECT_TRUE(h.StepUntil([this] { return fake->interstitialShows == 1; }, 3));
  EXPECT_FALSE(game->clientManager->IsClientActive());
}

TEST_F(AdsSceneTest, OneFullScreenAdAtATime) {
  LoadWithAds(false);
  central->settings.interstitialsTime = 0;
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.Step();
  fake->loaded = true;
  central->ShowInterstitial();
  ASSERT_EQ(fake->interstitialShows, 1);
  central->ShowInterstitial();
  central->ShowRewarded(MyRewards::extraMoney);
  EXPECT_EQ(fake->interstitialShows, 1) << "asked for and not open yet";
  EXPECT_EQ(fake->rewardedShows, 0);

  engine::Application::NotifyPause(true);  // the ad opens over the app
  h.Step();
  central->ShowInterstitial();
  central->ShowRewarded(MyRewards::extraMoney);
  EXPECT_EQ(fake->interstitialShows, 1) << "open";
  EXPECT_EQ(fake->rewardedShows, 0);

  engine::Application::NotifyPause(false);  // and closes
  h.Step();
  central->ShowRewarded(MyRewards::extraMoney);
  EXPECT_EQ(fake->rewardedShows, 1);
}

TEST_F(AdsSceneTest, AnInterstitialWaitsForTheFingerOnTheDoughToLift) {
  LoadWithAds(false);
  central->settings.interstitialsTime = 0;
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  AskForDough();
  ASSERT_TRUE(h.StepUntil([this] { return game->activePizza && game->activePizza->State == PizzaState::dough; }, 2));
  h.StepSeconds(1);
  fake->loaded = true;

  const engine::Vector2 dough = game->activePizza->transform()->position().xy();
  h.PointerDown(dough, Space::World);
  ASSERT_TRUE(engine::EventSystem::IsAnyPointerHeld());
  central->ShowInterstitial();  // a customer left meanwhile
  h.PointerMove(dough + engine::Vector2{0, 1.5f}, Space::World);
  h.Step(10);
  EXPECT_EQ(fake->interstitialShows, 0) << "not over a stroke in progress";
  EXPECT_TRUE(central->interstitialWaiting());

  h.PointerUp(dough + engine::Vector2{0, 1.5f}, Space::World);
  h.Step();
  EXPECT_EQ(fake->interstitialShows, 1) << "shown once the finger lifts";
  EXPECT_FALSE(central->interstitialWaiting());
}

}  // namespace
}  // namespace forno_test
