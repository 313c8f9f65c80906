/*
 * Runs the LevelPlay adapter against the mediation sandbox, with a host that supplies the
 * configuration and records what it hears. A test adjusts the host first, starts the adapter, then
 * steps until the sandbox answers and checks counts, log lines and the screen. Waiting is needed
 * because the answers arrive later, not within the call.
 */
#include "ads/levelplay/level_play_ads_system.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "tests/ads/adapter_fixture.h"

namespace forno_test {
namespace {

using namespace Quillborn;
using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::Settings;
using sdk::mediation::Mediation;

using LevelPlayAdsSystemTest = AdapterTest<LevelPlayAdsSystem>;

TEST_F(LevelPlayAdsSystemTest, StartsWithTheAppKeyAndKeepsBothFormatsLoadedOnTheMainThread) {
  host_.config.m_tagForChildDirectedTreatment = true;
  Start();
  EXPECT_EQ(Mediation::GetMetaData("is_child_directed"), "true");
  // Consent is the opposite of the child-directed flag: true for the flag gives false here.
  EXPECT_EQ(Mediation::GetConsent(), false);
  EXPECT_EQ(LogCount("[Init IronSource]: 1a2b3c4d5"), 1);
  ASSERT_TRUE(Until([&] { return adapter_->IsInterstitialAdLoaded() && adapter_->IsRewardedAdLoaded(); }));
  // A loaded advert is kept, so 40 more seconds bring no second request or fill.
  driver_.StepSeconds(40);
  EXPECT_EQ(Requests(AdFormat::INTERSTITIAL), 1);
  EXPECT_EQ(Fills(AdFormat::REWARDED), 1);
  EXPECT_EQ(HeardCount("interstitial loaded"), 1);
  EXPECT_TRUE(AllOnMainThread());
}

// The key is refused only after Initialize has returned, so the test waits for the log line and
// then one more second to see that nothing follows.
TEST_F(LevelPlayAdsSystemTest, AMalformedAppKeyLeavesTheNetworkUnstarted) {
  host_.appKey = "not a key";
  adapter_->Initialize();
  ASSERT_TRUE(Until([&] { return LogCount("Invalid app key 'not a key'") == 1; }));
  driver_.StepSeconds(1);
  EXPECT_FALSE(adapter_->IsSDKInitialized());
  EXPECT_EQ(Requests(AdFormat::INTERSTITIAL), 0);
}

// Showing the video uses it up. The loss of availability is what gets counted as the no-fill.
TEST_F(LevelPlayAdsSystemTest, AShownRewardedVideoIsUnavailableAndCountsANoFill) {
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsRewardedAdLoaded(); }));
  adapter_->ShowRewarded();
  ASSERT_TRUE(Until([&] { return NoFills(AdFormat::REWARDED) == 1; }));
  EXPECT_FALSE(adapter_->IsRewardedAdLoaded());
}

TEST_F(LevelPlayAdsSystemTest, OneFullScreenAdvertAtATime) {
  // With no gap required between full-screen adverts, the refusal below can only come from the
  // interstitial still on screen.
  host_.fullScreenGap = 0;
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsInterstitialAdLoaded() && adapter_->IsRewardedAdLoaded(); }));
  adapter_->ShowInterstitialAd();
  adapter_->ShowRewarded();
  ASSERT_TRUE(Until([&] { return LogCount("[Rewarded.OnAdShowFailedEvent]: Another ad is showing") == 1; }));
  // The close button works only after this delay, so the tap has to come later than it.
  Watch(Settings()[Format::Interstitial].closableAfterSeconds + 0.1);
  TapClose();
  ASSERT_TRUE(Until([&] { return HeardCount("interstitial closed") == 1; }));
  adapter_->ShowRewarded();
  EXPECT_TRUE(Overlay());
}

TEST_F(LevelPlayAdsSystemTest, ABannerIsShownOnLoadAndItsHeightReservedBelowTheGame) {
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetDpi(480);
  // Leaves the banner as the only format this test has to wait for.
  host_.config.m_useInterstitial = host_.config.m_useRewarded = false;
  adapter_->ShowBanner(true);  // a normal banner all the same
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsBannerShowing(); }));
  EXPECT_EQ(HeardCount("banner shown"), 1);
  // At 480 dpi one dp is 3 pixels, so a banner 50 dp high takes 150. The height below is the same
  // value as a share of the 1920-pixel screen, about 0.078.
  EXPECT_FLOAT_EQ(engine::Screen::reservedBottom(), 150);
  EXPECT_FLOAT_EQ(adapter_->GetBannerHeight(), 150.0f / 1920);
  adapter_->HideBanner();
  EXPECT_FLOAT_EQ(engine::Screen::reservedBottom(), 0);
  EXPECT_FALSE(adapter_->ShouldShowBanner());
}

}  // namespace
}  // namespace forno_test
