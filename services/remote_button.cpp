#include "services/remote_button.h"

#include "services/remote_config_manager.h"

void RemoteButton::Awake() {
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
    remote->OnCrossPromoInit.Subscribe(this, &RemoteButton::Init);
  Init();
}

void RemoteButton::Init() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (!remote) return;
  const bool loaded = remote->m_crossPromoInfoLoaded;
  if (img) img->sprite = loaded ? remote->m_crossPromoSprite : remote->settings.m_defaultCrossPromoImage_Android;
  link = loaded ? remote->m_cross_promo_linkURL : remote->settings.m_defaultCrossPromoLink_Android;
}

void RemoteButton::OpenRemoteConfig() {
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->OpenPromotedPage(link);
}
