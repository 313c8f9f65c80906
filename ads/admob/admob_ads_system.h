// The adapter for the ad-unit network (AdMob): starts its SDK, keeps one advert of each
// full-screen format loaded by asking again on a timer, runs a banner that mends itself after a
// failure, shows adverts on request, asks for the ad units of the current ad phase, counts
// requests and fills, shows an app-open advert when the player comes back, runs the consent
// form, and reports everything through its events on the main thread. It reads its settings
// from the ads manager (its host).
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "ads/network_adapter.h"
#include "engine/core/ref.h"
#include "sdk/ads_sandbox/unit_ads.h"

namespace Quillborn {

class AdmobAdsSystem : public NetworkAdapter, public IAdmobFeatures {
 public:
  // An app-open advert older than this is stale and loaded anew.
  static constexpr std::chrono::hours kAppOpenAdLifetime{4};

  // The time app-open adverts are dated with; tests move it.
  std::chrono::system_clock::time_point (*utcNow)() = &std::chrono::system_clock::now;

  // IAdsSystem
  AdNetwork NetworkName() const override { return AdNetwork::ADMOB; }
  void Initialize() override;
  bool IsSDKInitialized() const override { return m_isSDKInitialized; }
  float GetBannerHeight() const override;
  bool WillInterstitialBeShown() const override;
  bool IsInterstitialAdLoaded() const override { return CanShow(AdFormat::INTERSTITIAL); }
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override { return CanShow(AdFormat::REWARDED); }
  void ShowRewarded() override;
  IAdmobFeatures* Admob() override { return this; }

  // IAdmobFeatures
  bool IsConsentFormModificationReady() const override { return _isConsentFormModificationReady; }
  void ShowConsentForm() override;
  bool IsRewardedInterstitialAdLoaded() const override { return CanShow(AdFormat::REWARDED_INTERSTITIAL); }
  void ShowRewardedInterstitial() override;
  bool IsAppOpenAdLoaded() const override;
  void ShowAppOpenAd() override;
  void SetAppPausedInternally() override { m_appPausedInternally = true; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // One full-screen format's advert and clocks.
  struct FullScreen {
    std::shared_ptr<sdk::unitads::FullScreenAd> ad;
    bool showing = false;     // a show was started and has not ended
    float lastRequested = 0;  // game seconds
    unsigned request = 0;     // the load whose answer counts; earlier ones are dropped
  };

  FullScreen& slot(AdFormat format) { return m_fullScreen[static_cast<size_t>(format)]; }
  const FullScreen& slot(AdFormat format) const { return m_fullScreen[static_cast<size_t>(format)]; }
  bool CanShow(AdFormat format) const;
  float RequestInterval(AdFormat format) const;
  sdk::unitads::AdRequest RequestBuilder(bool collapsibleBanner) const;
  const std::string& PhaseUnit(const PhasesAdId& units, AdLogContext context);

  void OnSdkInitialized();
  // Gives up a load that has gone unanswered too long, so the others can go on.
  void DropStaleRequest();
  void Request(AdFormat format);
  template <class Ad>
  void OnFullScreenLoaded(AdFormat format, unsigned request, std::shared_ptr<Ad> ad,
                          std::optional<sdk::unitads::AdError> error);
  void AttachCallbacks(AdFormat format, sdk::unitads::FullScreenAd& ad);
  void OnOpened(AdFormat format);
  void OnFailedToShow(AdFormat format, const sdk::unitads::AdError& error);
  void OnRewardEarned(AdFormat format);
  void OnClosed(AdFormat format);
  void OnClicked(AdFormat format);
  void OnPaid(AdFormat format, const sdk::unitads::AdValue& value, const std::string& adapterClass);
  void AllowNextRequestNow(AdFormat format);

  void LoadBannerAd() override;
  void DropBannerAd() override;
  void OnBannerLoaded(unsigned request);
  void OnBannerFailed(unsigned request, const sdk::unitads::AdError& error);
  void ShowLoadedBanner();
  void ReserveBannerRows(bool on);

  void LoadConsentForm();
  void ShowForcedConsentForm();
  void OnConsentShown(std::optional<sdk::unitads::FormError> error, bool forced);
  void DropConsentForm(const char* what, const sdk::unitads::FormError& error);

  engine::Ref<AdmobAdsSystem> self_;
  bool m_isSDKInitialized = false;
  float m_lastTimeFullScreenAdShown = 0;
  std::array<FullScreen, kAdFormatCount> m_fullScreen;  // the banner's entry is unused
  bool m_isShowingAppOpenAd = false;
  std::chrono::system_clock::time_point m_appOpenAdLoadTime{};
  bool m_appPausedInternally = false;
  bool m_appJustLaunchedPause = true;

  std::unique_ptr<sdk::unitads::BannerView> m_bannerView;
  unsigned m_bannerLoad = 0;  // the banner view whose answers count

  PhasesAdId m_bannerID, m_interstitialID;
  std::string m_rewardedID, m_rewardedInterstitialID, m_appOpenAdID;
  std::shared_ptr<sdk::unitads::ConsentForm> _consentForm;
  bool _isConsentFormModificationReady = false;
};

}  // namespace Quillborn
