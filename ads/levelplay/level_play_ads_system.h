// The adapter for the mediation network (LevelPlay): starts its SDK with the app key, keeps an
// interstitial and a rewarded video loaded by asking again on a timer, runs a banner that is
// shown as soon as it loads and asks again after a failure, shows adverts on request, counts
// requests and fills and reports everything through its events on the main thread. It has no
// app-open, rewarded-interstitial or consent form, and ad phases do not touch it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "ads/network_adapter.h"
#include "engine/core/ref.h"
#include "sdk/ads_sandbox/mediation_ads.h"

namespace Quillborn {

class LevelPlayAdsSystem : public NetworkAdapter {
 public:
  AdNetwork NetworkName() const override { return AdNetwork::LEVELPLAY; }
  void Initialize() override;
  bool IsSDKInitialized() const override { return m_isSDKInitialized; }
  float GetBannerHeight() const override;
  bool WillInterstitialBeShown() const override;
  bool IsInterstitialAdLoaded() const override;
  void ShowInterstitialAd() override;
  bool IsRewardedAdLoaded() const override;
  void ShowRewarded() override;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void DropStaleRequest();

  void OnSdkInitialized();
  void RequestInterstitial();
  void RequestRewarded();
  void OnInterstitialReady();
  void OnInterstitialLoadFailed(const sdk::mediation::MediationError& error);
  void OnInterstitialClosed();
  void OnInterstitialClicked();
  void OnRewardedAvailable();
  void OnRewardedUnavailable();
  void OnRewardedClosed();

  void LoadBannerAd() override;
  void DropBannerAd() override;
  void OnBannerLoaded();
  void OnBannerLoadFailed(const sdk::mediation::MediationError& error);
  void ReserveBannerRows(bool on);

  engine::Ref<LevelPlayAdsSystem> self_;
  std::vector<std::function<void()>> unsubscribe_;
  bool m_isSDKInitialized = false;
  float m_lastTimeFullScreenAdShown = 0;
  float m_lastTimeInterAdRequested = 0;
  float m_lastTimeRewardedAdRequested = 0;
  bool m_interstitialShowing = false;
  bool m_rewardedShowing = false;
  LevelPlayBannerPosition m_bannerPosition = LevelPlayBannerPosition::BOTTOM;
  LevelPlayBannerSize m_bannerSize = LevelPlayBannerSize::SMART;
};

}  // namespace Quillborn
