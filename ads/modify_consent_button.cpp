#include "ads/modify_consent_button.h"

#include "ads/ads_manager.h"
#include "engine/core/game_object.h"

namespace Quillborn {

void ModifyConsentButton::Start() {
  const AdsManager* ads = AdsManager::Instance();
  const bool ready = ads && ads->IsConsentFormModificationReady();
  if (_buttonObject) _buttonObject->SetActive(ready);
  if (!ready) AdsManager::OnConsentFormModificationReady.Subscribe(this, &ModifyConsentButton::OnReady);
}

void ModifyConsentButton::OnDestroy() { AdsManager::OnConsentFormModificationReady.UnsubscribeAll(this); }

void ModifyConsentButton::OnReady() {
  if (_buttonObject) _buttonObject->SetActive(true);
  AdsManager::OnConsentFormModificationReady.UnsubscribeAll(this);
}

void ModifyConsentButton::ButtonClick() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowConsentForm();
}

}  // namespace Quillborn
