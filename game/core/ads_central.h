// The game's only door to ads: banner, interstitial and rewarded requests, and the gate that
// keeps interstitials away until the player has really started playing. Until the ads library
// is in, requests are logged and no ad is ever shown.
#pragma once

#include "engine/core/singleton.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class AdsCentral : public engine::Singleton<AdsCentral> {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(bool forced = false);
  void ShowRewarded(MyRewards reward);
  // The player has started playing: one of the two conditions for interstitials.
  void GameCheck();
  bool InterstitialsAllowed() const { return _timeCheck && _gameCheck; }
  bool IsRewardedLoaded() const { return false; }

  bool _timeCheck = false;
  bool _gameCheck = false;
  MyRewards _pendantReward = MyRewards::extraMoney;
};

}  // namespace Vorozedo
