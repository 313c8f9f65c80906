#include "ads/admob/admob_ads_system.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "tests/ads/adapter_fixture.h"

namespace forno_test {
namespace {

using namespace Quillborn;
using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::Settings;

class AdmobAdsSystemTest : public AdapterTest<AdmobAdsSystem> {
 protected:
  // Only FORMATS are used.
  void Use(std::initializer_list<AdFormat> formats) {
    AdsConfiguration& c = host_.config;
    c.m_useBanner = c.m_useInterstitial = c.m_useRewarded = c.m_useRewardedInterstitial = c.m_useAppOpenAd = false;
    for (AdFormat f : formats) {
      if (f == AdFormat::BANNER) c.m_useBanner = true;
      if (f == AdFormat::INTERSTITIAL) c.m_useInterstitial = true;
      if (f == AdFormat::REWARDED) c.m_useRewarded = true;
      if (f == AdFormat::REWARDED_INTERSTITIAL) c.m_useRewardedInterstitial = true;
      if (f == AdFormat::APP_OPEN_AD) c.m_useAppOpenAd = true;
    }
  }
  void WatchAndClose(double seconds) {
    Watch(seconds);
    TapClose();
  }
};

TEST_F(AdmobAdsSystemTest, EveryFormatIsKeptLoadedOneRequestAtATimeWithEveryEventOnTheMainThread) {
  Start();
  EXPECT_EQ(HeardCount("initialized"), 1);
  const AdFormat formats[] = {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL,
                              AdFormat::APP_OPEN_AD};
  ASSERT_TRUE(Until([&] {
    return adapter_->IsInterstitialAdLoaded() && adapter_->IsRewardedAdLoaded() &&
           adapter_->IsRewardedInterstitialAdLoaded() && adapter_->IsAppOpenAdLoaded();
  }));
  driver_.StepSeconds(40);  // loaded adverts are not asked for again
  for (AdFormat f : formats) {
    EXPECT_EQ(Requests(f), 1) << ToString(f);
    EXPECT_EQ(Fills(f), 1) << ToString(f);
  }
  EXPECT_TRUE(AllOnMainThread());
}

TEST_F(AdmobAdsSystemTest, WithoutFillEachFormatIsAskedAgainAfterItsInterval) {
  for (auto& f : Settings().formats) f.fillRate = 0;
  Use({AdFormat::INTERSTITIAL, AdFormat::REWARDED});
  host_.config.m_timeBetweenInterstitialRequests = 6;
  host_.config.m_timeBetweenRewardedAdRequests = 2;
  // The game time of each request, per format.
  std::map<AdFormat, std::vector<float>> asked;
  adapter_->events.OnMetricsUpdated.Subscribe([&](AdFormat f, int requests, int, int) {
    if (requests > static_cast<int>(asked[f].size())) asked[f].push_back(engine::Time::time());
  });
  Start();
  ASSERT_TRUE(Until([&] { return NoFills(AdFormat::INTERSTITIAL) == 3 && NoFills(AdFormat::REWARDED) >= 3; }));
  for (const auto& [format, times] : asked) {
    const float interval = format == AdFormat::INTERSTITIAL ? 6.0f : 2.0f;
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], interval) << ToString(format);
  }
  EXPECT_EQ(LogCount("[Interstitial.OnFailedToLoadEvent]: No fill"), 3);
}

TEST_F(AdmobAdsSystemTest, AMalformedAdUnitIsRefusedByTheNetworkAndCountsANoFill) {
  host_.config.m_testAds = false;
  Use({AdFormat::REWARDED});
  host_.ids.m_rewarded = "ca-app-pub-1234/5678";
  Start();
  ASSERT_TRUE(Until([&] { return NoFills(AdFormat::REWARDED) == 1; }));
  EXPECT_EQ(LogCount("[Rewarded.OnFailedToLoadEvent]: Invalid ad unit id 'ca-app-pub-1234/5678'"), 1);
  EXPECT_FALSE(adapter_->IsRewardedAdLoaded());
}

TEST_F(AdmobAdsSystemTest, BannersAndInterstitialsAskForTheUnitOfThePhaseAtTheMomentOfTheRequest) {
  host_.config.m_testAds = false;
  Use({AdFormat::INTERSTITIAL, AdFormat::BANNER});
  // Units of the wrong form, so the network's refusal names the one asked for.
  host_.ids.m_interstitial = {"inter-high", "inter-medium", "inter-normal"};
  host_.ids.m_banner = {"banner-high", "banner-medium", "banner-normal"};
  struct Case {
    std::optional<AdPhase> phase;
    const char* interstitial;
    const char* banner;
  };
  const Case cases[] = {{AdPhase::HIGH_CPM, "inter-high", "banner-high"},
                        {AdPhase::MEDIUM_CPM, "inter-medium", "banner-medium"},
                        {AdPhase::NORMAL_CPM, "inter-normal", "banner-normal"},
                        {std::nullopt, "inter-normal", "banner-normal"}};
  host_.phase = AdPhase::HIGH_CPM;
  Start();
  ASSERT_TRUE(Until([&] { return NoFills(AdFormat::INTERSTITIAL) == 1; }));
  for (const Case& c : cases) {
    host_.phase = c.phase;
    const std::string interstitial = std::string("Invalid ad unit id '") + c.interstitial + "'";
    const std::string banner = std::string("Invalid ad unit id '") + c.banner + "'";
    const int failed = NoFills(AdFormat::INTERSTITIAL), named = LogCount(interstitial), bannerNamed = LogCount(banner);
    driver_.StepSeconds(host_.config.m_timeBetweenInterstitialRequests + 0.1);
    ASSERT_TRUE(Until([&] { return NoFills(AdFormat::INTERSTITIAL) == failed + 1; }));
    EXPECT_EQ(LogCount(interstitial), named + 1);
    adapter_->ShowBanner();
    EXPECT_TRUE(Until([&] { return LogCount(banner) == bannerNamed + 1; }));
    adapter_->HideBanner();
  }
}

TEST_F(AdmobAdsSystemTest, OneFullScreenAdvertAtATimeAndTheGapAfterOneCloses) {
  Use({AdFormat::INTERSTITIAL, AdFormat::REWARDED});
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsInterstitialAdLoaded() && adapter_->IsRewardedAdLoaded(); }));
  adapter_->ShowRewarded();
  ASSERT_TRUE(Overlay());
  adapter_->ShowInterstitialAd();  // the network refuses a second one on screen
  ASSERT_TRUE(Until([&] { return LogCount("[Interstitial.OnFailedToShowEvent]: Another ad is showing") == 1; }));
  WatchAndClose(Settings()[Format::Rewarded].seconds + 0.1);
  ASSERT_TRUE(Until([&] { return LogCount("[Rewarded.OnClosedEvent]") == 1; }));
  // A full-screen advert just closed: the next interstitial waits more than the gap.
  EXPECT_FALSE(adapter_->WillInterstitialBeShown());
  driver_.StepSeconds(host_.fullScreenGap + 0.1);
  EXPECT_TRUE(adapter_->WillInterstitialBeShown());
}

TEST_F(AdmobAdsSystemTest, TheBannerHeightIsReservedBelowTheGameWhileItShows) {
  engine::Screen::SetDpi(320);
  Use({AdFormat::BANNER});
  host_.config.m_admobBannerSize = AdmobBannerSize::STANDARD;
  adapter_->ShowBanner();  // before the network is ready: remembered
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsBannerShowing(); }));
  EXPECT_EQ(HeardCount("banner shown"), 1);
  EXPECT_FLOAT_EQ(engine::Screen::reservedBottom(), 100);  // 50 units at two pixels a unit
  EXPECT_FLOAT_EQ(adapter_->GetBannerHeight(), 100.0f / static_cast<float>(engine::Screen::height()));
  EXPECT_LE(engine::Canvas::CanvasToScreen({0, 0}).y, static_cast<float>(engine::Screen::height()) - 100);
  int clicks = 0;
  adapter_->events.OnBannerClicked.Subscribe([&clicks] { ++clicks; });
  driver_.Tap({270, static_cast<float>(engine::Screen::height()) - 50});  // on the banner, below the game
  EXPECT_TRUE(Until([&] { return clicks == 1; }));
  adapter_->HideBanner();
  EXPECT_FLOAT_EQ(engine::Screen::reservedBottom(), 0);
  EXPECT_FALSE(adapter_->ShouldShowBanner());
}

TEST_F(AdmobAdsSystemTest, AFailedBannerIsAskedAgainAfterItsWait) {
  Settings()[Format::Banner].fillRate = 0;
  Use({AdFormat::BANNER});
  Start();
  adapter_->ShowBanner(true);
  ASSERT_TRUE(Until([&] { return HeardCount("banner failed") == 1; }));
  EXPECT_EQ(LogCount("Banner temporarily DISABLED"), 1);
  Settings()[Format::Banner].fillRate = 1;
  driver_.StepSeconds(host_.config.m_timeBetweenBannerAdRequests - 1);
  EXPECT_EQ(Requests(AdFormat::BANNER), 1);
  ASSERT_TRUE(Until([&] { return adapter_->IsBannerShowing(); }));
  EXPECT_EQ(Requests(AdFormat::BANNER), 2);
}

TEST_F(AdmobAdsSystemTest, ComingBackShowsAnAppOpenAdvertExceptAfterLaunchOrTheAppsOwnLeave) {
  Use({AdFormat::APP_OPEN_AD, AdFormat::REWARDED});
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsAppOpenAdLoaded() && adapter_->IsRewardedAdLoaded(); }));
  auto comeBack = [&] {
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
  };
  comeBack();  // the first return after launch
  EXPECT_FALSE(Overlay());
  adapter_->SetAppPausedInternally();
  comeBack();
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(LogCount("App paused internally/intentionally. Show AppOpenAd cancelled"), 1);
  comeBack();
  ASSERT_TRUE(Overlay());
  EXPECT_EQ(host_.appOpenShown, 1);
  WatchAndClose(Settings()[Format::AppOpen].seconds);
  ASSERT_TRUE(Until([&] { return LogCount("[AppOpenAd.OnClosedEvent]") == 1; }));
  // An advert loaded four hours ago is stale.
  ASSERT_TRUE(Until([&] { return adapter_->IsAppOpenAdLoaded(); }));
  adapter_->utcNow = [] { return std::chrono::system_clock::now() + AdmobAdsSystem::kAppOpenAdLifetime; };
  EXPECT_FALSE(adapter_->IsAppOpenAdLoaded());
}

TEST_F(AdmobAdsSystemTest, InTheNoAdsPhaseOnlyRewardedFormatsAreAskedFor) {
  host_.phase = AdPhase::NO_ADS;
  Start();
  ASSERT_TRUE(Until([&] { return adapter_->IsRewardedAdLoaded() && adapter_->IsRewardedInterstitialAdLoaded(); }));
  driver_.StepSeconds(35);
  EXPECT_EQ(Requests(AdFormat::INTERSTITIAL), 0);
  EXPECT_EQ(Requests(AdFormat::APP_OPEN_AD), 0);
}

TEST_F(AdmobAdsSystemTest, TheConsentFormReadyFlagFollowsTheForm) {
  sdk::ads_sandbox::Settings().consent.status = "required";
  int ready = 0;
  adapter_->events.OnConsentFormModificationReady.Subscribe([&ready] { ++ready; });
  adapter_->ShowConsentForm();
  ASSERT_TRUE(Until([&] { return adapter_->IsConsentFormModificationReady(); }));
  EXPECT_GE(ready, 1);
  EXPECT_EQ(LogCount("Consent form loaded"), 2);  // the forced one, then the normal reload
  // The reload found consent obtained and started the network.
  EXPECT_TRUE(Until([&] { return adapter_->IsSDKInitialized(); }));
  EXPECT_TRUE(sdk::unitads::MediatedNetworks::Received().appLovinHasUserConsent.value_or(false));
}

}  // namespace
}  // namespace forno_test
