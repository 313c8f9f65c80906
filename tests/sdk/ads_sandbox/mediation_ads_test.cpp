/*
 * Drives the mediation SDK's process-wide calls against the sandbox network and checks which
 * signals come back, how often and on which thread. The fixture hooks the signals before the
 * start-up and records a name for each one raised, so a test loads or shows an advert and then
 * waits in real time for the name. An advert's playing time is stepped by the driver instead.
 * Rates and lengths come from the shared sandbox settings, which a test changes just before the
 * load they should affect.
 */
#include "sdk/ads_sandbox/mediation_ads.h"

#include <gtest/gtest.h>

#include "sdk/ads_sandbox/banner_strip.h"
#include "tests/sdk/ads_sandbox/sandbox_fixture.h"

namespace forno_test {
namespace {

using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::Settings;
using namespace sdk::mediation;

// Start needs this key to be accepted. The bad keys below depart from it in letter case, length or
// a hyphen.
constexpr const char* kAppKey = "1a2b3c4d5";

class MediationAdsTest : public AdsSandboxTest {
 protected:
  void SetUp() override {
    AdsSandboxTest::SetUp();
    Listen(Mediation::OnSdkInitializationCompleted, "initialized");
    Listen(Mediation::InterstitialEvent.OnAdReady, "interstitial ready");
    Listen(Mediation::InterstitialEvent.OnAdLoadFailed, "interstitial failed");
    Listen(Mediation::InterstitialEvent.OnAdShowFailed, "interstitial show failed");
    Listen(Mediation::InterstitialEvent.OnAdClosed, "interstitial closed");
    Listen(Mediation::RewardedEvent.OnAdAvailable, "rewarded available");
    Listen(Mediation::RewardedEvent.OnAdUnavailable, "rewarded unavailable");
    Listen(Mediation::RewardedEvent.OnAdRewarded, "rewarded");
    Listen(Mediation::RewardedEvent.OnAdClosed, "rewarded closed");
    Listen(Mediation::BannerEvent.OnAdLoaded, "banner loaded");
    Listen(Mediation::OnImpressionDataReady, "impression");
  }
  void TearDown() override {
    // The signals outlive the fixture and their handlers hold this, so each one is disconnected
    // before the record they write to is destroyed.
    for (auto& leave : leave_) leave();
    AdsSandboxTest::TearDown();
  }
  // Drops the signal's arguments and records only the name, so one helper fits signals of
  // different signatures. The signal is kept by reference for the disconnect, while the name is
  // copied into the handler.
  template <class... Args>
  void Listen(Mediation::Signal<Args...>& signal, const std::string& name) {
    const auto id = signal.Connect([this, name](Args...) { calls_.Record(name); });
    leave_.push_back([&signal, id] { signal.Disconnect(id); });
  }
  void Start() {
    Mediation::Init(kAppKey);
    ASSERT_TRUE(calls_.WaitFor("initialized"));
  }

  Calls calls_;
  std::vector<std::function<void()>> leave_;
};

TEST_F(MediationAdsTest, AMalformedAppKeyFailsTheStartUp) {
  for (const std::string key : {"", "1A2B3C4D5", "1a2b3c", "1a2b3c4d5e6f", "1a2b-3c4d"}) {
    // A fresh record for each key, or the first key's failure would satisfy the wait for the later
    // ones.
    Calls calls;
    const auto id = Mediation::OnSdkInitializationFailed.Connect(
        [&calls](MediationError e) { calls.Record(e.code == kErrorInvalidAppKey ? "invalid key" : "other"); });
    Mediation::Init(key);
    EXPECT_TRUE(calls.WaitFor("invalid key")) << key;
    Mediation::OnSdkInitializationFailed.Disconnect(id);
  }
  EXPECT_FALSE(Mediation::IsInitialized());
}

TEST_F(MediationAdsTest, LoadsFillOrFailAndRaiseOnTheSdkThread) {
  Start();
  Mediation::LoadInterstitial();
  ASSERT_TRUE(calls_.WaitFor("interstitial ready"));
  EXPECT_TRUE(Mediation::IsInterstitialReady());
  Settings()[Format::Rewarded].fillRate = 0;
  Mediation::LoadRewardedVideo();
  ASSERT_TRUE(calls_.WaitFor("rewarded unavailable"));
  EXPECT_FALSE(Mediation::IsRewardedVideoAvailable());
  Settings()[Format::Interstitial].neverAnswerRate = 1;
  Mediation::LoadInterstitial();
  // There is no callback to wait for, so a fixed stretch of real time passes instead. The sum
  // stays at 1, the ready from the first load.
  Driver::StepForReal(0.2);
  EXPECT_EQ(calls_.Count("interstitial ready") + calls_.Count("interstitial failed"), 1);
  EXPECT_TRUE(calls_.offThread().empty());
}

TEST_F(MediationAdsTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndIsUsedUp) {
  Start();
  const float length = Settings()[Format::Rewarded].seconds;
  for (const double watched : {length - 1.0, length + 0.1}) {
    // The record runs on across both rounds, so each compares with its own starting counts.
    // Rewards go 0 to 0, then 0 to 1, while closes go 0 to 1, then 1 to 2.
    const int rewards = calls_.Count("rewarded"), closes = calls_.Count("rewarded closed");
    Mediation::LoadRewardedVideo();
    ASSERT_TRUE(Driver::StepUntilForReal([&] { return Mediation::IsRewardedVideoAvailable(); }));
    Mediation::ShowRewardedVideo();
    ASSERT_TRUE(Overlay());
    EXPECT_FALSE(Mediation::IsRewardedVideoAvailable());
    Watch(watched);
    TapClose();
    ASSERT_TRUE(Driver::StepUntilForReal([&] { return calls_.Count("rewarded closed") == closes + 1; }));
    EXPECT_EQ(calls_.Count("rewarded"), rewards + (watched > length ? 1 : 0)) << watched;
  }
}

TEST_F(MediationAdsTest, OneFullScreenAdvertAtATime) {
  Start();
  Mediation::LoadInterstitial();
  Mediation::LoadRewardedVideo();
  ASSERT_TRUE(Driver::StepUntilForReal(
      [&] { return Mediation::IsInterstitialReady() && Mediation::IsRewardedVideoAvailable(); }));
  Mediation::ShowInterstitial();
  Mediation::ShowRewardedVideo();
  ASSERT_TRUE(Driver::StepUntilForReal([&] { return calls_.Has("impression"); }));
  EXPECT_TRUE(Mediation::IsRewardedVideoAvailable());  // refused, still there
  Watch(Settings()[Format::Interstitial].closableAfterSeconds + 0.1);
  TapClose();
  ASSERT_TRUE(calls_.WaitFor("interstitial closed"));
  Mediation::ShowInterstitial();  // nothing loaded any more
  EXPECT_TRUE(calls_.WaitFor("interstitial show failed"));
}

TEST_F(MediationAdsTest, ABannerShowsAsSoonAsItLoadsAndGoesWhenDestroyed) {
  Start();
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetDpi(480);
  Mediation::LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
  ASSERT_TRUE(calls_.WaitFor("banner loaded"));
  driver_.Step();
  // Three pixels a unit, and 3 × 720 is more than the screen's height: the 50-unit banner.
  EXPECT_FLOAT_EQ(sdk::ads_sandbox::BannerStrip::Covered(false), 150);
  // No step follows this call: the strip must have given up its height by the time it returns.
  Mediation::DestroyBanner();
  EXPECT_FLOAT_EQ(sdk::ads_sandbox::BannerStrip::Covered(false), 0);
}

}  // namespace
}  // namespace forno_test
