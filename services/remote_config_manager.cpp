#include "services/remote_config_manager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/image_download.h"
#include "sdk/remote_config.h"
#include "services/firebase_manager.h"

using engine::Log;

namespace {

std::string UtcTime(std::chrono::system_clock::time_point at) {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return text;
}

}  // namespace

void RemoteConfigManager::Awake() {
  if (Instance() != this) {
    engine::Destroy(this);
    return;
  }
  sdk::ImageDownloader::Get().SetCacheDir(engine::Application::dataPath + "/cache");
  sdk::RemoteConfig::Get();
  // The start-up chain: the remote values are fetched once the analytics service is ready.
  if (auto* analytics = FirebaseManager::Instance(); analytics && analytics->IsFireBaseReady())
    IniciarRemoteConfig();
  else
    FirebaseManager::OnFirebaseInitialized.Subscribe(this, &RemoteConfigManager::IniciarRemoteConfig);
}

void RemoteConfigManager::IniciarRemoteConfig() {
  if (fetchStarted_) return;
  fetchStarted_ = true;
  StartRoutine(FetchRoutine());
}

engine::Routine RemoteConfigManager::FetchRoutine() {
  Log::Info("initRemote");
  sdk::RemoteConfig& service = sdk::RemoteConfig::Get();
  service.SetDefaults({{settings.m_crossPromo_Android.m_image, kDefault},
                       {settings.m_crossPromo_Android.m_link, kDefault},
                       {settings.m_crossPromo_iOS.m_image, kDefault},
                       {settings.m_crossPromo_iOS.m_link, kDefault}});
  fetchTask_ = service.FetchAndActivate();
  co_await engine::WaitUntil([this] { return fetchTask_->IsCompleted(); });

  m_initCrossPromo = true;
  switch (service.lastFetchStatus()) {
    case sdk::FetchStatus::Pending: Log::Info("RemoteConfig: Fetch Pending"); break;
    case sdk::FetchStatus::Failure:
      if (service.lastFailureReason() == sdk::FetchFailureReason::Throttled)
        Log::Info("RemoteConfig: Fetch throttled until " + UtcTime(service.throttledEndTime()));
      else
        Log::Info("RemoteConfig: Fetch failed for unknown reason");
      break;
    case sdk::FetchStatus::Success:
      Log::Info("RemoteConfig: Fetch Succes");
      service.Activate();
      break;
    case sdk::FetchStatus::None: break;
  }
  CheckRemoteValues();
  isRemoteReady_ = true;
  OnRemoteConfigInitialized.Raise();
  StartRoutine(CrossPromoLoader());
}

engine::Routine RemoteConfigManager::CrossPromoLoader() {
  Log::Info("IntentaCargar");
  for (int failedTries = 0;; ++failedTries) {
    m_cross_promo_imgURL = GetString(settings.m_crossPromo_Android.m_image).value_or(kDefault);
    if (m_cross_promo_imgURL == kDefault) co_return;
    // The answer outlives this routine when the manager goes first; it is held by the manager,
    // not by the routine's frame, across the wait.
    crossPromoAnswer_ = std::make_shared<std::optional<sdk::ImageDownload>>();
    sdk::ImageDownloader::Get().Download(m_cross_promo_imgURL,
                                         [answer = crossPromoAnswer_](const sdk::ImageDownload& d) { *answer = d; });
    co_await engine::WaitUntil([this] { return crossPromoAnswer_->has_value(); });
    const sdk::ImageDownload download = **crossPromoAnswer_;
    using Result = sdk::ImageDownload::Result;
    if (download.result == Result::ConnectionError || download.result == Result::ProtocolError) {
      const float delay = CrossPromoRetryDelay(failedTries);
      Log::Warning("Cross-promotion picture " + m_cross_promo_imgURL + " failed (" + download.error +
                   "); IntentaCargar again in " + std::to_string(static_cast<int>(delay)) + " s");
      co_await engine::WaitRealSeconds(delay);
      continue;
    }
    if (download.result == Result::Refused) {
      Log::Warning("Cross-promotion picture " + m_cross_promo_imgURL + " refused: " + download.error +
                   "; the default stays");
      co_return;
    }
    m_crossPromoSprite = engine::Sprite(download.file);
    m_crossPromoSprite.pivot = {0, 0};
    const std::string link = GetString(settings.m_crossPromo_Android.m_link).value_or(kDefault);
    m_cross_promo_linkURL = engine::Application::IsWebURL(link) ? link : settings.m_defaultCrossPromoLink_Android;
    m_crossPromoInfoLoaded = true;
    OnCrossPromoInit.Raise();
    co_return;
  }
}

float RemoteConfigManager::CrossPromoRetryDelay(int failedTries) {
  constexpr float kMaxDelay = 60;
  float delay = 1;
  for (int i = 0; i < failedTries && delay < kMaxDelay; ++i) delay *= 2;
  return std::min(delay, kMaxDelay);
}

bool RemoteConfigManager::IsCrossPromoKey(const std::string& key, bool image) const {
  for (const CrossPromoData* data : {&settings.m_crossPromo_Android, &settings.m_crossPromo_iOS})
    if (key == (image ? data->m_image : data->m_link)) return true;
  return false;
}

void RemoteConfigManager::CheckRemoteValues() {
  const sdk::RemoteConfig& service = sdk::RemoteConfig::Get();
  refused_.clear();
  for (const std::string& key : service.Keys()) {
    const sdk::ConfigValue value = service.GetValue(key);
    const std::string& text = value.StringValue();
    std::string problem;
    if (key == kDayDuration) {
      std::optional<double> seconds = value.DoubleValue();
      if (!seconds || *seconds <= 0 || *seconds > kMaxDayDuration)
        problem = "must be a number of seconds above 0 and at most 3600; the clock keeps its own day length";
    } else if (key == kAdSettings || key == settings.jsonAndroidKey || key == settings.jsonIOSKey) {
      const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
      const bool object = key == kAdSettings;
      if (json.is_discarded() || (object ? !json.is_object() : !json.is_array()))
        problem = object ? "must be a JSON object; the built-in ad settings stay"
                         : "must be a JSON array of promoted apps; the default button stays";
    } else if (IsCrossPromoKey(key, true) || IsCrossPromoKey(key, false)) {
      if (text != kDefault && !engine::Application::IsWebURL(text))
        problem = "must be an http or https address; \"DEFAULT\" is used";
    } else {
      Log::Warning("Remote config: unknown key \"" + key + "\"; ignored");
      refused_.insert(key);
      continue;
    }
    if (!problem.empty()) {
      Log::Error("Remote config: \"" + key + "\" = '" + text + "' " + problem);
      refused_.insert(key);
    }
  }
}

std::optional<double> RemoteConfigManager::GetDouble(const std::string& key) const {
  if (refused_.contains(key)) return std::nullopt;
  sdk::ConfigValue value = sdk::RemoteConfig::Get().GetValue(key);
  if (value.source == sdk::ValueSource::Static) return std::nullopt;
  return value.DoubleValue();
}

std::optional<std::string> RemoteConfigManager::GetString(const std::string& key) const {
  if (refused_.contains(key)) {
    if (IsCrossPromoKey(key, true) || IsCrossPromoKey(key, false)) return kDefault;
    return std::nullopt;
  }
  sdk::ConfigValue value = sdk::RemoteConfig::Get().GetValue(key);
  if (value.source == sdk::ValueSource::Static) return std::nullopt;
  return value.StringValue();
}

void RemoteConfigManager::OpenPromotedPage(const std::string& link) {
  if (!engine::Application::IsWebURL(link)) {
    Log::Warning("Cross-promotion link '" + link + "' is not a web address; not opened");
    return;
  }
  OnOpeningOutsidePage.Raise();
  engine::Application::OpenURL(link);
}
