// The game's ad placements in the real game scene: the two gates in front of interstitials, one
// full-screen ad at a time, and an interstitial held back while a finger is on the game.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/event_system.h"
#include "game/customers/client_manager.h"
#include "game/pizza/pizza.h"
#include "tests/game/core/ads_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

constexpr float kClosed = 1e6f;  // a time gate that never opens within a test

TEST_F(AdsSceneTest, TheTimeGateAloneLetsNoInterstitialThrough) {
  LoadWithAds();
  central->_interstitialsTime = 0;
  h.Step();
  central->ShowInterstitial();
  EXPECT_FALSE(central->showInterstitials()) << "no day has started";
  EXPECT_EQ(fake->interstitialShows, 0);
}

TEST_F(AdsSceneTest, InterstitialsComeOnlyOnceTheDayHasStartedAndTheTimeHasPassed) {
  LoadWithAds(false);
  central->_interstitialsTime = kClosed;
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.Step();
  ASSERT_TRUE(game->clientManager->spawning()) << "no rewarded ad: the day starts normally";
  fake->loaded = true;
  central->ShowInterstitial();
  EXPECT_EQ(fake->interstitialShows, 0) << "the game gate alone";

  central->_interstitialsTime = 0;
  h.Step();
  EXPECT_TRUE(central->showInterstitials());
  central->ShowInterstitial();
  EXPECT_EQ(fake->interstitialShows, 1);
  EXPECT_TRUE(h.log().Contains("Allow Interstitials"));
}

TEST_F(AdsSceneTest, OneFullScreenAdAtATime) {
  LoadWithAds(false);
  central->_interstitialsTime = 0;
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
  central->_interstitialsTime = 0;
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
