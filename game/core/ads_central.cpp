#include "game/core/ads_central.h"

#include "ads/ads_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "game/core/game_manager.h"

namespace Vorozedo {

using Quillborn::AdsManager;

void AdsCentral::Awake() { createdAt_ = engine::Time::unscaledTime(); }

void AdsCentral::Start() { AdsManager::OnRewardEarned.Subscribe(this, &AdsCentral::SetReward); }

void AdsCentral::OnDestroy() { AdsManager::OnRewardEarned.Unsubscribe(this, &AdsCentral::SetReward); }

void AdsCentral::Update() {
  if (!_timeCheck && engine::Time::unscaledTime() - createdAt_ >= settings.interstitialsTime) TimeCheck();
  if (askedAt_ >= 0 && engine::Time::unscaledTime() - askedAt_ > kOpeningGrace) askedAt_ = -1;
  if (interstitialWaiting_ && !engine::EventSystem::IsAnyPointerHeld()) {
    interstitialWaiting_ = false;
    if (WillInterstitialBeShown()) ShowNow();
  }
}

void AdsCentral::OnApplicationPause(bool paused) {
  // The full-screen ad asked for has opened (the app pauses behind it) or has closed.
  if (paused) askedAt_ = -1;
}

void AdsCentral::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner(false);
}

void AdsCentral::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void AdsCentral::DestroyBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->DestroyBanner();
}

void AdsCentral::TimeCheck() {
  _timeCheck = true;
  if (_gameCheck) AllowInterstitials();
}

void AdsCentral::GameCheck() {
  _gameCheck = true;
  if (_timeCheck) AllowInterstitials();
}

void AdsCentral::AllowInterstitials() {
  if (_showInterstitials) return;
  engine::Log::Info("Allow Interstitials");
  _showInterstitials = true;
}

bool AdsCentral::FullScreenAdShowing() const { return engine::Application::isPaused() || askedAt_ >= 0; }

bool AdsCentral::WillInterstitialBeShown() const {
  AdsManager* ads = AdsManager::Instance();
  return _showInterstitials && ads && !FullScreenAdShowing() && ads->WillInterstitialBeShown();
}

void AdsCentral::ShowInterstitial(bool /*forced*/) {
  if (!WillInterstitialBeShown()) return;
  // An ad over a finger still on the dough or a box would cut the gesture off mid-way.
  if (engine::EventSystem::IsAnyPointerHeld()) {
    interstitialWaiting_ = true;
    return;
  }
  ShowNow();
}

void AdsCentral::ShowNow() {
  askedAt_ = engine::Time::unscaledTime();
  AdsManager::Instance()->ShowInterstitialAd();
}

bool AdsCentral::IsRewardedLoaded() const {
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsRewardedAdLoaded();
}

void AdsCentral::ShowRewarded(MyRewards reward) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || FullScreenAdShowing()) return;
  _pendantReward = reward;
  interstitialWaiting_ = false;
  askedAt_ = engine::Time::unscaledTime();
  ads->ShowRewarded();
}

void AdsCentral::PauseInternally() {
  if (AdsManager* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
}

void AdsCentral::SetReward() {
  if (GameManager* game = GameManager::Instance()) game->SolveRewarded(_pendantReward);
}

}  // namespace Vorozedo
