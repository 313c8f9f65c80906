/*
 * Exercises the ad-unit SDK against the sandbox network: loading, showing, paying, closing,
 * banners and the consent form. Start-up completes in the fixture before a test body runs. A load
 * hands its advert or error to a callback, which the tests record and wait for in real time, while
 * the driver steps the advert's own playing time and taps it. Handlers are set on the loaded
 * object before it is shown, so that no event is missed.
 */
#include "sdk/ads_sandbox/unit_ads.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "sdk/ads_sandbox/banner_strip.h"
#include "tests/sdk/ads_sandbox/sandbox_fixture.h"

namespace forno_test {
namespace {

using namespace sdk::unitads;
using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::Settings;

// Hears the app's pause and resume as every component does.
class PauseEar : public engine::Component {
 public:
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class UnitAdsTest : public AdsSandboxTest {
 protected:
  void SetUp() override {
    AdsSandboxTest::SetUp();
    MobileAds::Initialize([this] { calls_.Record("initialized"); });
    ASSERT_TRUE(calls_.WaitFor("initialized"));
  }

  // Loads a rewarded advert and waits for it.
  std::shared_ptr<RewardedAd> LoadRewarded() {
    // The callback writes to these locals by reference, so the wait below has to see it run before
    // the function goes on.
    std::shared_ptr<RewardedAd> loaded;
    Calls load;
    RewardedAd::Load(kSampleRewardedUnit, {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
      loaded = std::move(ad);
      load.Record("loaded");
    });
    EXPECT_TRUE(load.WaitFor("loaded"));
    // Every advert loaded here reports to the same record, so with two of them a test tells events
    // apart by order and count, not by name.
    loaded->OnAdFullScreenContentOpened = [this] { calls_.Record("opened"); };
    loaded->OnAdFullScreenContentClosed = [this] { calls_.Record("closed"); };
    loaded->OnAdFullScreenContentFailed = [this](const AdError&) { calls_.Record("failed"); };
    // The amount is part of the recorded name, so waiting for the name also checks the value.
    loaded->OnAdPaid = [this](const AdValue& v) { calls_.Record("paid " + std::to_string(v.valueMicros)); };
    return loaded;
  }

  Calls calls_;
};

TEST_F(UnitAdsTest, ALoadFillsOrFailsAfterItsLatencyOnTheSdkThread) {
  struct Case {
    float fillRate, failRate;
    std::optional<int> error;  // none for a fill
  };
  // The last case sets both rates to 1 and expects the network error: a certain failure wins over
  // a certain fill.
  const Case cases[] = {{1, 0, std::nullopt}, {0, 0, kErrorNoFill}, {1, 1, kErrorNetwork}};
  for (const Case& c : cases) {
    Settings()[Format::Interstitial].fillRate = c.fillRate;
    Settings()[Format::Interstitial].failRate = c.failRate;
    Calls calls;
    std::optional<AdError> error;
    bool filled = false;
    InterstitialAd::Load(kSampleInterstitialUnit, {},
                         [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
                           // True only for an advert that exists, can be shown and names the
                           // adapter that filled it.
                           filled = ad && ad->CanShowAd() && !ad->GetResponseInfo().mediationAdapterClassName.empty();
                           error = e;
                           calls.Record("answered");
                         });
    ASSERT_TRUE(calls.WaitFor("answered"));
    EXPECT_TRUE(calls.offThread().empty());
    EXPECT_EQ(filled, !c.error);
    // Compares optionals, so an error that comes with a fill fails the test just as a missing or
    // wrong code does.
    EXPECT_EQ(error ? std::optional(error->code) : std::nullopt, c.error);
  }
}

TEST_F(UnitAdsTest, ALoadThatNeverAnswersCallsNothingBack) {
  Settings()[Format::Rewarded].neverAnswerRate = 1;
  Calls calls;
  RewardedAd::Load(kSampleRewardedUnit, {}, [&](auto, auto) { calls.Record("answered"); });
  // An answering load with no latency would be back well within this.
  Driver::StepForReal(0.2);
  EXPECT_TRUE(calls.names().empty());
}

TEST_F(UnitAdsTest, AMalformedAdUnitIdFailsItsLoadAsAnInvalidRequest) {
  // In turn: empty, too few digits, a hyphen in place of the slash, a letter among the digits, and
  // a leading space, which must not be trimmed away.
  for (const std::string id : {"", "ca-app-pub-123/456", "ca-app-pub-0000000000000000-1000000001",
                               "ca-app-pub-000000000000000x/1000000001", " ca-app-pub-0000000000000000/1000000001"}) {
    Calls calls;
    std::optional<AdError> error;
    AppOpenAd::Load(id, ScreenOrientation::Portrait, {}, [&](auto ad, std::optional<AdError> e) {
      // The error is kept only if no advert came, so an unexpected fill leaves it empty and fails
      // the check below.
      error = ad ? std::nullopt : e;
      calls.Record("answered");
    });
    ASSERT_TRUE(calls.WaitFor("answered")) << id;
    ASSERT_TRUE(error) << id;
    EXPECT_EQ(error->code, kErrorInvalidRequest) << id;
  }
  // Shows that the check does not simply refuse every id.
  EXPECT_TRUE(MobileAds::IsAdUnitId(kSampleAppOpenUnit));
}

TEST_F(UnitAdsTest, OneFullScreenAdvertAtATimeAndEachShowsOnce) {
  auto first = LoadRewarded();
  auto second = LoadRewarded();
  first->Show(nullptr);
  ASSERT_TRUE(Overlay());
  ASSERT_TRUE(calls_.WaitFor("opened"));
  // The fixture leaves the rewarded revenue at its default, 12000 micros, which is 0.012 of a
  // currency unit.
  EXPECT_TRUE(calls_.WaitFor("paid 12000"));
  second->Show(nullptr);
  ASSERT_TRUE(calls_.WaitFor("failed"));
  EXPECT_TRUE(second->CanShowAd());  // refused, not used up
  first->Show(nullptr);              // shown once already
  // One failure is already on record from the second advert, so waiting for the name would pass at
  // once; the count has to reach 2.
  EXPECT_TRUE(Driver::StepUntilForReal([&] { return calls_.Count("failed") == 2; }));

  // The extra tenth of a second takes the advert past the moment its close button appears, which
  // the tap needs.
  Watch(Settings()[Format::Rewarded].closableAfterSeconds + 0.1);
  TapClose();
  EXPECT_FALSE(Overlay());
  ASSERT_TRUE(calls_.WaitFor("closed"));
  // The refused advert can be shown now that the screen is free, without loading it again.
  second->Show(nullptr);
  EXPECT_TRUE(Overlay());
  EXPECT_TRUE(calls_.offThread().empty());
}

TEST_F(UnitAdsTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    double watched;
    bool rewarded;
  };
  const float length = Settings()[Format::Rewarded].seconds;
  // One second short of the end earns nothing; a tenth of a second past it earns the reward.
  for (const Case c : {Case{length - 1.0, false}, Case{length + 0.1, true}}) {
    Calls calls;
    auto ad = LoadRewarded();
    // Replaces the handler set by LoadRewarded, so close and reward land in one record for this
    // round and their order can be compared.
    ad->OnAdFullScreenContentClosed = [&calls] { calls.Record("closed"); };
    ad->Show([&calls](Reward) { calls.Record("reward"); });
    Watch(c.watched);
    TapClose();
    ASSERT_TRUE(calls.WaitFor("closed")) << c.watched;
    EXPECT_EQ(calls.Has("reward"), c.rewarded) << c.watched;
    // The reward must come before the close, so that a close handler can already know whether it
    // was earned.
    if (c.rewarded) { EXPECT_EQ(calls.names().front(), "reward"); }
  }
}

TEST_F(UnitAdsTest, TheCloseButtonAppearsOnlyWhenAllowedAndTheAppPausesMeanwhile) {
  auto* ear = engine::GameObject::Create("Ear")->AddComponent<PauseEar>();
  // The button is checked on both sides of this limit: hidden at 0.5 seconds, and there at 0.5 + 2
  // = 2.5.
  Settings()[Format::Interstitial].closableAfterSeconds = 2;
  Calls calls;
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load(kSampleInterstitialUnit, {}, [&](std::shared_ptr<InterstitialAd> a, auto) {
    ad = std::move(a);
    calls.Record("loaded");
  });
  ASSERT_TRUE(calls.WaitFor("loaded"));
  ad->OnAdClicked = [&calls] { calls.Record("clicked"); };
  ad->Show();
  Watch(0.5);
  EXPECT_TRUE(engine::Application::isPaused());
  EXPECT_FALSE(Overlay()->closeButton()->gameObject()->activeSelf());
  driver_.Tap({540, 300}, Space::Canvas);  // on the advert itself
  EXPECT_TRUE(calls.WaitFor("clicked"));
  Watch(2);
  ASSERT_TRUE(Overlay()->closeButton()->gameObject()->activeSelf());
  TapClose();
  driver_.Step();
  EXPECT_FALSE(engine::Application::isPaused());
  // Exactly one pause and one resume: neither the tap on the advert nor the frames in between may
  // raise another.
  EXPECT_EQ(ear->heard, (std::vector<bool>{true, false}));
}

TEST_F(UnitAdsTest, ABannerTakesItsHeightAtTheScreenEdgeOnceLoaded) {
  // 320 dpi is twice the 160 dpi baseline, so the 50-unit banner is 50 × 2 = 100 pixels high.
  engine::Screen::SetDpi(320);
  Calls calls;
  auto banner = std::make_unique<BannerView>(kSampleBannerUnit, AdSize::Banner(), AdPosition::Bottom);
  banner->OnBannerAdLoaded = [&calls] { calls.Record("loaded"); };
  banner->LoadAd({});
  ASSERT_TRUE(calls.WaitFor("loaded"));
  driver_.Step();
  EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 100);
  EXPECT_FLOAT_EQ(sdk::ads_sandbox::BannerStrip::Covered(false), 100);
  banner->OnAdClicked = [&calls] { calls.Record("clicked"); };
  // The strip fills the bottom 100 pixels and y grows downwards here, so 50 above the lower edge
  // is the middle of its height.
  driver_.Tap({270, static_cast<float>(engine::Screen::height()) - 50});  // on the banner
  EXPECT_TRUE(calls.WaitFor("clicked"));
  banner->Hide();
  EXPECT_FLOAT_EQ(sdk::ads_sandbox::BannerStrip::Covered(false), 0);
  // Shown again so that the last check proves that destroying the view frees the edge; after Hide
  // the strip would be at 0 anyway.
  banner->Show();
  banner.reset();
  EXPECT_FLOAT_EQ(sdk::ads_sandbox::BannerStrip::Covered(false), 0);
}

TEST_F(UnitAdsTest, TheConsentFormAnswersAsTheSandboxFileSays) {
  struct Case {
    bool formFails;
    sdk::ads_sandbox::ConsentAnswer answer;
  };
  // The second case never gets as far as an answer, so its value is just a filler.
  for (const Case c : {Case{false, sdk::ads_sandbox::ConsentAnswer::Decline}, Case{true, {}}}) {
    // The first round leaves the status at Obtained, so the engine is reset for the second to
    // start from Required again.
    engine::Engine::Get().Reset();
    Settings().consent.formFails = c.formFails;
    Settings().consent.answer = c.answer;
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    Calls calls;
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) {
      form = std::move(f);
      calls.Record("loaded");
    });
    ASSERT_TRUE(calls.WaitFor("loaded"));
    // A form arrives exactly when loading was not told to fail.
    ASSERT_EQ(form == nullptr, c.formFails);
    if (c.formFails) continue;
    form->Show([&](std::optional<FormError> e) { calls.Record(e ? "error" : "answered"); });
    ASSERT_TRUE(calls.WaitFor("answered"));
    // Declining also counts as Obtained: the status says that the player has answered, and Answer
    // says what.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(ConsentInformation::Answer(), c.answer);
  }
}

}  // namespace
}  // namespace forno_test
