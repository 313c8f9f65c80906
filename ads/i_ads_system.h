// What an ad network adapter offers the ads manager, and what it reads back from it. Each
// adapter is a component on the manager's object; the manager drives it through these calls and
// re-raises its events, so nothing above the manager knows which network serves the run.
#pragma once

#include <optional>
#include <string>

#include "ads/ads_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Quillborn {

// The designer's ads configuration (content/data/ads.json): which formats the app uses, how
// often each is asked for, where the banner sits and which ad units and app key serve it.
struct AdsConfiguration {
  std::string m_productName = "Forno";  // the debug overlay's heading, with the version
  bool m_enableDebugger = false;
  bool m_testAds = true;  // the networks' published sample units instead of ours
  bool m_avoidNoAdsPhaseForTest = false;
  bool m_tagForChildDirectedTreatment = false;
  bool m_useBanner = true;
  bool m_useInterstitial = true;
  bool m_useRewarded = true;
  bool m_useRewardedInterstitial = false;
  bool m_useAppOpenAd = true;
  // Seconds.
  float m_timeBetweenBannerAdRequests = 30;  // wait before a failed banner is asked for again
  float m_timeBetweenInterstitialRequests = 30;
  float m_timeBetweenRewardedAdRequests = 10;
  float m_timeBetweenRewardedInterstitialAdRequests = 10;
  float m_timeBetweenAppOpenAdRequests = 10;
  AdmobBannerPosition m_admobBannerPosition = AdmobBannerPosition::Bottom;
  AdmobBannerSize m_admobBannerSize = AdmobBannerSize::ADAPTIVE;
  ScreenOrientation m_appOpenAdOrientation = ScreenOrientation::Portrait;
  int m_appOpenAdFrequency = 2;  // the app-open ad is tried every this many launches
  AdmobPlacementIds m_admobIdsAndroid;
  std::string m_androidLevelPlayAppKey;
  LevelPlayBannerPosition m_levelPlayBannerPosition = LevelPlayBannerPosition::BOTTOM;
  LevelPlayBannerSize m_levelPlayBannerSize = LevelPlayBannerSize::SMART;

  bool IsUsingAdFormat(AdFormat format) const;
};

// The manager's side, as an adapter reads it: the configuration, the effective (trimmed) ad units,
// the ad phase of this moment and the full-screen gap read from the remote settings.
class IAdsHost {
 public:
  virtual const AdsConfiguration& Configuration() const = 0;
  virtual const AdmobPlacementIds& AdmobIds() const = 0;
  virtual const std::string& LevelPlayAppKey() const = 0;
  // None until the phase clock runs (AdMob outside Russia); no phase gate applies then.
  virtual std::optional<AdPhase> CurrentAdPhase() const = 0;
  virtual float TimeBetweenFullScreenAdShow() const = 0;  // seconds
  // An app-open ad went on screen: the start-up screen need not wait for one any more.
  virtual void AppOpenAdShown() = 0;

 protected:
  ~IAdsHost() = default;
};

// Everything an adapter reports, raised on the main thread. LevelPlay leaves the consent,
// rewarded-interstitial, app-open and paid events silent; AdMob leaves the impression data silent.
struct AdsSystemEvents {
  engine::Event<> OnConsentFormModificationReady;
  engine::Event<> OnSDKInitialized;
  engine::Event<const std::string&, AdLogContext> OnLogSent;
  engine::Event<const AdValue&, const std::string&> OnPaidEvent;  // value, mediation adapter class
  engine::Event<const ImpressionData&> OnImpressionDataReady;
  engine::Event<> OnBannerLoaded;
  engine::Event<> OnBannerFailedToLoad;
  engine::Event<> OnBannerShown;
  engine::Event<> OnBannerClicked;
  engine::Event<> OnInterstitialLoaded;
  engine::Event<> OnInterstitialClosed;
  engine::Event<> OnInterstitialClicked;
  engine::Event<> OnRewardEarned;
  engine::Event<> OnRewardedLoaded;
  engine::Event<> OnRewardedClicked;
  engine::Event<> OnRewardedInterstitialLoaded;
  engine::Event<> OnRewardedInterstitialClicked;
  engine::Event<> OnAppOpenAdLoaded;
  engine::Event<> OnAppOpenAdClosed;
  engine::Event<> OnAppOpenAdClicked;
  engine::Event<AdFormat, bool> OnAdStateChanged;           // format, is loaded
  engine::Event<AdFormat, int, int, int> OnMetricsUpdated;  // format, requests, fills, no-fills
};

// The calls only AdMob answers: consent, rewarded interstitials and app-open ads.
class IAdmobFeatures {
 public:
  virtual bool IsConsentFormModificationReady() const = 0;
  virtual void ShowConsentForm() = 0;
  virtual bool IsRewardedInterstitialAdLoaded() const = 0;
  virtual void ShowRewardedInterstitial() = 0;
  virtual bool IsAppOpenAdLoaded() const = 0;
  virtual void ShowAppOpenAd() = 0;
  // The app leaves the foreground by its own doing: the next return shows no app-open ad.
  virtual void SetAppPausedInternally() = 0;

 protected:
  ~IAdmobFeatures() = default;
};

class IAdsSystem : public engine::Component {
 public:
  // Set by the manager as soon as it attaches the adapter, before the adapter starts.
  IAdsHost* host = nullptr;
  AdsSystemEvents events;

  virtual AdNetwork NetworkName() const = 0;
  virtual void Initialize() = 0;
  virtual bool IsSDKInitialized() const = 0;
  virtual bool ShouldShowBanner() const = 0;
  virtual bool IsBannerShowing() const = 0;
  virtual float GetBannerHeight() const = 0;  // a fraction of the screen height
  virtual void ShowBanner(bool collapsible = false) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool WillInterstitialBeShown() const = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void ShowRewarded() = 0;
  // The AdMob-only calls; none on a network without them.
  virtual IAdmobFeatures* Admob() { return nullptr; }
};

}  // namespace Quillborn
