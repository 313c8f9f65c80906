#include "app/scenes/app_open_ad_loading.h"

#include "ads/ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"

namespace Quillborn {

void AppOpenAdLoading::Awake() {
  if (m_loadingScreen) m_loadingScreen->SetActive(false);
}

void AppOpenAdLoading::Start() {
  m_StopApp.Raise();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsUsingAdFormat(AdFormat::APP_OPEN_AD) || !ads->m_checkForAppOpenAdAtStartup) {
    Hide();
    return;
  }
  ads->m_checkForAppOpenAdAtStartup = false;

  const int frequency = ads->GetAppOpenAdFrequency();
  const int opened = engine::PlayerPrefs::GetInt(PP_TIMES_OPENED, 0) + 1;
  trying_ = frequency > 0 && opened % frequency == 0;
  engine::PlayerPrefs::SetInt(PP_TIMES_OPENED, trying_ ? 0 : opened);
  engine::PlayerPrefs::Save();

  const bool loaded = trying_ && ads->IsAppOpenAdLoaded();
  if (trying_ && !loaded) AdsManager::OnAppOpenAdLoaded.Subscribe(this, &AppOpenAdLoading::OnAdLoaded);
  if (trying_) AdsManager::OnAppOpenAdClosed.Subscribe(this, &AppOpenAdLoading::Hide);
  wait_ = StartRoutine(Wait(!trying_, loaded));
}

void AppOpenAdLoading::OnDestroy() {
  AdsManager::OnAppOpenAdLoaded.Unsubscribe(this, &AppOpenAdLoading::OnAdLoaded);
  AdsManager::OnAppOpenAdClosed.Unsubscribe(this, &AppOpenAdLoading::Hide);
}

engine::Routine AppOpenAdLoading::Wait(bool notTrying, bool loaded) {
  if (m_loadingScreen) m_loadingScreen->SetActive(true);
  if (!notTrying && loaded) {
    co_await engine::WaitSeconds(kShowDelay);
    ShowAd();
    co_return;
  }
  co_await engine::WaitSeconds(m_maxTimeInSeconds);
  if (!notTrying) AdsManager::OnAppOpenAdLoaded.Unsubscribe(this, &AppOpenAdLoading::OnAdLoaded);
  Hide();
}

void AppOpenAdLoading::OnAdLoaded() {
  StopRoutine(wait_);
  AdsManager::OnAppOpenAdLoaded.Unsubscribe(this, &AppOpenAdLoading::OnAdLoaded);
  ShowAd();
}

void AppOpenAdLoading::ShowAd() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAppOpenAd();
  // An ad that fails to show sends no close: the start-up must still go on.
  Invoke(m_showTimeout, [this] { Hide(); });
}

void AppOpenAdLoading::Hide() {
  if (initialized_) return;
  initialized_ = true;
  CancelInvoke();
  AdsManager::OnAppOpenAdClosed.Unsubscribe(this, &AppOpenAdLoading::Hide);
  if (m_loadingScreen) m_loadingScreen->SetActive(false);
  m_InitApp.Raise();
}

}  // namespace Quillborn
