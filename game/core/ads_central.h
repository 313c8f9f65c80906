// The game's only door to ads: banner, interstitial and rewarded requests through the ads
// manager, the gate that keeps interstitials away until the player has been in the app for a
// while and has really started playing, and the hand-back of a watched rewarded ad's reward.
#pragma once

#include "engine/core/singleton.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class AdsCentral : public engine::Singleton<AdsCentral> {
 public:
  // The designer's values (content/data/ad_placements.json, read by ads_central_data); the only defaults.
  struct Settings {
    // Seconds after creation before interstitials may be allowed.
    float interstitialsTime = 60;
    bool operator==(const Settings&) const = default;
  } settings;
  // Longest wait for a requested full-screen ad to open before another may be asked for.
  static constexpr float kOpeningGrace = 2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  void TimeCheck();
  // The player has started playing: one of the two conditions for interstitials.
  void GameCheck();
  void AllowInterstitials();
  bool InterstitialsAllowed() const { return _showInterstitials; }
  bool WillInterstitialBeShown() const;
  // Shows an interstitial when the gate and the manager allow it; asked for while a pointer is
  // held on the game, it waits for the release. FORCED has no effect.
  void ShowInterstitial(bool forced = false);
  bool interstitialWaiting() const { return interstitialWaiting_; }

  bool IsRewardedLoaded() const;
  // Shows a rewarded ad for REWARD; only an ad watched to the end hands REWARD to the game.
  void ShowRewarded(MyRewards reward);
  // Before the player is sent out of the app: the return shows no app-open ad.
  void PauseInternally();

  // A full-screen ad is open, or one was just asked for and has not opened yet.
  bool FullScreenAdShowing() const;

  MyRewards _pendantReward = MyRewards::extraMoney;

 private:
  void SetReward();
  void ShowNow();

  bool _timeCheck = false;
  bool _gameCheck = false;
  bool _showInterstitials = false;
  bool interstitialWaiting_ = false;
  float createdAt_ = 0;
  float askedAt_ = -1;  // unscaled time of the last show request not yet seen open
};

}  // namespace Vorozedo
