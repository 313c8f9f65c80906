#include "game/core/ads_central.h"

#include "engine/core/log.h"

namespace Vorozedo {

void AdsCentral::ShowBanner() { engine::Log::Info("Ads: show banner"); }
void AdsCentral::HideBanner() { engine::Log::Info("Ads: hide banner"); }

void AdsCentral::ShowInterstitial(bool forced) {
  if (!forced && !InterstitialsAllowed()) return;
  engine::Log::Info("Ads: interstitial requested");
}

void AdsCentral::ShowRewarded(MyRewards reward) {
  _pendantReward = reward;
  engine::Log::Info("Ads: rewarded ad requested; none is loaded");
}

void AdsCentral::GameCheck() { _gameCheck = true; }

}  // namespace Vorozedo
