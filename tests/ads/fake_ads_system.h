// An adapter that records what the ads manager asks of it and answers as a test sets it, so
// the manager's rules show without a network behind them.
#pragma once

#include <optional>
#include <vector>

#include "ads/i_ads_system.h"

namespace forno_test {

// Calls only change counters and the wanted banner. No call raises an event, loads an ad or uses
// one up, so a test raises the events itself and decides when each thing happens.
class FakeAdsSystem : public Quillborn::IAdsSystem, public Quillborn::IAdmobFeatures {
 public:
  // The fixture overwrites this with the manager's choice right after adding the component. It
  // also decides whether Admob() offers anything.
  Quillborn::AdNetwork network = Quillborn::AdNetwork::ADMOB;
  bool sdkReady = false;
  bool loaded = true;  // every format has an ad
  int initializeCalls = 0;
  std::vector<bool> bannerRequests;  // collapsible flag of each ShowBanner
  int bannerDestroys = 0;
  // Set by ShowBanner, while bannerShowing is left to the test: a banner that was asked for but
  // never came is the normal state here.
  bool bannerWanted = false;
  bool bannerShowing = false;
  int interstitialShows = 0, rewardedShows = 0, rewardedInterstitialShows = 0, appOpenShows = 0;
  int pausedInternally = 0;
  bool consentReady = false;
  int consentFormShows = 0;

  Quillborn::AdNetwork NetworkName() const override { return network; }
  // Leaves sdkReady alone; becoming ready is a separate step for the test.
  void Initialize() override { ++initializeCalls; }
  bool IsSDKInitialized() const override { return sdkReady; }
  bool ShouldShowBanner() const override { return bannerWanted; }
  bool IsBannerShowing() const override { return bannerShowing; }
  float GetBannerHeight() const override { return bannerShowing ? 0.1f : 0.0f; }
  void ShowBanner(bool collapsible) override {
    bannerRequests.push_back(collapsible);
    bannerWanted = true;
  }
  // Hiding goes through DestroyBanner, so bannerDestroys counts both and the wish is dropped
  // either way.
  void HideBanner() override { DestroyBanner(); }
  void DestroyBanner() override {
    ++bannerDestroys;
    bannerWanted = bannerShowing = false;
  }
  bool WillInterstitialBeShown() const override { return loaded; }
  bool IsInterstitialAdLoaded() const override { return loaded; }
  void ShowInterstitialAd() override { ++interstitialShows; }
  bool IsRewardedAdLoaded() const override { return loaded; }
  void ShowRewarded() override { ++rewardedShows; }
  // Null for LevelPlay, which puts the consent, rewarded interstitial and app-open members below
  // out of the manager's reach.
  Quillborn::IAdmobFeatures* Admob() override { return network == Quillborn::AdNetwork::ADMOB ? this : nullptr; }

  bool IsConsentFormModificationReady() const override { return consentReady; }
  void ShowConsentForm() override { ++consentFormShows; }
  bool IsRewardedInterstitialAdLoaded() const override { return loaded; }
  void ShowRewardedInterstitial() override { ++rewardedInterstitialShows; }
  bool IsAppOpenAdLoaded() const override { return loaded; }
  void ShowAppOpenAd() override { ++appOpenShows; }
  void SetAppPausedInternally() override { ++pausedInternally; }
};

}  // namespace forno_test
