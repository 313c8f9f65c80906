// The remote configuration of the app: starts the remote-config service, sets the defaults of
// its keys, fetches and activates the remote values, says when they can be read, and then
// loads the cross-promotion picture and link that the cross-promotion buttons show.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/art/sprite.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "sdk/image_download.h"
#include "sdk/remote_config.h"

class RemoteConfigManager : public engine::Singleton<RemoteConfigManager> {
 public:
  static constexpr const char* kDefault = "DEFAULT";  // an unset cross-promotion value
  static constexpr const char* kAdSettings = "AdSettings";
  static constexpr const char* kDayDuration = "DayDuration";
  static constexpr float kMaxDayDuration = 3600;  // seconds
  // The maker's page in the app store, opened when no promoted app is known (a placeholder
  // until the store listing exists).
  static constexpr const char* kDeveloperPage = "https://example.com/forno/more-games";

  // The names of the remote keys that hold one platform's promoted app.
  struct CrossPromoData {
    std::string m_link;
    std::string m_image;
  };
  struct Settings {
    CrossPromoData m_crossPromo_Android{"cross_promo_link_android", "cross_promo_img_android"};
    CrossPromoData m_crossPromo_iOS{"cross_promo_link_ios", "cross_promo_img_ios"};
    engine::Sprite m_defaultCrossPromoImage_Android = "art/logo_emblem.svg";  // the maker's own mark
    std::string m_defaultCrossPromoLink_Android = kDeveloperPage;
    std::string jsonAndroidKey = "json_android";  // the weighted list of promoted apps
    std::string jsonIOSKey = "json_ios";
  };
  Settings settings;

  bool isRemoteReady_ = false;  // set once, when the fetch has finished whatever its outcome
  engine::Event<> OnRemoteConfigInitialized;
  engine::Event<> OnCrossPromoInit;  // the remote picture and link are loaded
  // Raised just before a cross-promotion button opens an outside page, so that the ads can
  // tell the app's own leaving from the player's.
  engine::Event<> OnOpeningOutsidePage;

  std::string m_cross_promo_imgURL;
  std::string m_cross_promo_linkURL;
  bool m_initCrossPromo = false;
  bool m_crossPromoInfoLoaded = false;
  engine::Sprite m_crossPromoSprite;

  void Awake() override;

  // Starts the fetch (once); analytics readiness calls it.
  void IniciarRemoteConfig();

  // The value of KEY as a number; none when it is missing or refused as malformed.
  std::optional<double> GetDouble(const std::string& key) const;
  // The value of KEY as text, or its default; none when it has neither.
  std::optional<std::string> GetString(const std::string& key) const;

  // Opens a promoted app's page: only web addresses, after telling OnOpeningOutsidePage.
  void OpenPromotedPage(const std::string& link);

  // Real seconds before the cross-promotion picture is tried again after the given number of
  // failed tries: 1, 2, 4, ... up to a minute, so an unreachable address is no busy loop.
  static float CrossPromoRetryDelay(int failedTries);

 private:
  engine::Routine FetchRoutine();
  engine::Routine CrossPromoLoader();
  // One line for every active value that is unknown or of the wrong kind; those read as unset.
  void CheckRemoteValues();
  bool IsCrossPromoKey(const std::string& key, bool image) const;

  // Kept here rather than in the routines, which hold nothing across a wait.
  std::shared_ptr<const sdk::FetchTask> fetchTask_;
  std::shared_ptr<std::optional<sdk::ImageDownload>> crossPromoAnswer_;
  bool fetchStarted_ = false;
  std::set<std::string> refused_;
};
