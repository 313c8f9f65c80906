// The sandbox network shaped like the mediation SDK the LevelPlay adapter drives: metadata and
// consent, a start-up with an app key, one banner at a time at a screen edge (shown as soon as
// it loads), manually loaded interstitials and rewarded videos, the app's pause and resume,
// and impression data. Every event is raised on the SDK thread, after a latency and with the
// fill set by the --ads-sandbox file. An app key that is not 8 to 10 lowercase hexadecimal
// digits fails the start-up with kErrorInvalidAppKey.
#pragma once

#include <optional>
#include <string>

#include "sdk/ads_sandbox/sdk_thread.h"

namespace sdk::mediation {

inline constexpr const char* kNetworkName = "LevelPlay sandbox";

inline constexpr int kErrorInvalidAppKey = 505;
inline constexpr int kErrorNotInitialized = 508;
inline constexpr int kErrorNoFill = 509;
inline constexpr int kErrorNetwork = 520;
inline constexpr int kErrorNotReady = 1022;          // shown with nothing loaded
inline constexpr int kErrorAnotherAdShowing = 1036;  // one full-screen advert at a time

struct MediationError {
  int code = 0;
  std::string description;
};

// The mediated network and instance that served an advert.
struct AdInfo {
  std::string adUnit;  // "banner", "interstitial", "rewarded_video"
  std::string adNetwork;
  std::string instanceId;
  std::string instanceName;
};

struct ImpressionData {
  std::string auctionId;
  std::string adUnit;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::optional<double> revenue;  // in US dollars
  std::string precision = "BID";
};

struct Placement {
  std::string name = "DefaultRewardedVideo";
  std::string rewardName = "Reward";
  int rewardAmount = 1;
};

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top = 1, Bottom = 2 };

class Mediation {
 public:
  static void SetMetaData(const std::string& key, const std::string& value);
  static std::string GetMetaData(const std::string& key);
  static void SetConsent(bool consent);
  static std::optional<bool> GetConsent();
  // Starts the network; OnSdkInitializationCompleted (or Failed) follows on the SDK thread.
  static void Init(const std::string& appKey);
  static bool IsAppKey(const std::string& key);
  static bool IsInitialized();
  // Checks the integration and writes what it finds to the log.
  static void ValidateIntegration();
  static void OnApplicationPause(bool paused);
  static bool IsPaused();
  static std::string PluginVersion();

  static void LoadBanner(BannerSize size, BannerPosition position);
  static void DestroyBanner();
  // The banner's height on this screen, in pixels, for SIZE.
  static float BannerHeightInPixels(BannerSize size);

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();

  static void LoadRewardedVideo();
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();

  // Events, all raised on the SDK thread.
  template <class... Args>
  using Signal = ads_sandbox::Signal<Args...>;
  static inline Signal<> OnSdkInitializationCompleted;
  static inline Signal<MediationError> OnSdkInitializationFailed;
  static inline Signal<ImpressionData> OnImpressionDataReady;

  struct BannerEvents {
    Signal<AdInfo> OnAdLoaded;
    Signal<MediationError> OnAdLoadFailed;
    Signal<AdInfo> OnAdClicked;
    Signal<AdInfo> OnAdScreenPresented;
    Signal<AdInfo> OnAdScreenDismissed;
    Signal<AdInfo> OnAdLeftApplication;
  };
  struct InterstitialEvents {
    Signal<AdInfo> OnAdReady;
    Signal<MediationError> OnAdLoadFailed;
    Signal<AdInfo> OnAdOpened;
    Signal<AdInfo> OnAdClicked;
    Signal<AdInfo> OnAdShowSucceeded;
    Signal<MediationError, AdInfo> OnAdShowFailed;
    Signal<AdInfo> OnAdClosed;
  };
  struct RewardedEvents {
    Signal<AdInfo> OnAdOpened;
    Signal<AdInfo> OnAdClosed;
    Signal<AdInfo> OnAdAvailable;
    Signal<> OnAdUnavailable;
    Signal<MediationError, AdInfo> OnAdShowFailed;
    Signal<Placement, AdInfo> OnAdRewarded;
    Signal<Placement, AdInfo> OnAdClicked;
  };
  static inline BannerEvents BannerEvent;
  static inline InterstitialEvents InterstitialEvent;
  static inline RewardedEvents RewardedEvent;
};

}  // namespace sdk::mediation
