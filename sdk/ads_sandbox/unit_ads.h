// The sandbox network shaped like the ad-unit SDK the AdMob adapter drives: a start-up with a
// completion callback, the request configuration (child-directed tag), full-screen adverts
// (interstitial, rewarded, rewarded interstitial, app-open) loaded per ad unit and shown once,
// banner views at a screen edge, paid events, the consent service's form, and the consent
// calls of the networks it mediates. Every callback runs on the SDK thread, after a latency
// and with the fill set by the --ads-sandbox file; an ad unit id not of the form
// "ca-app-pub-" + 16 digits + "/" + 10 digits fails its load with kErrorInvalidRequest.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads_sandbox/sandbox_settings.h"

namespace sdk::unitads {

// The name the network's test adverts carry.
inline constexpr const char* kNetworkName = "AdMob sandbox";

// The network's own sample units, which always have the right form.
inline constexpr const char* kSampleBannerUnit = "ca-app-pub-0000000000000000/1000000001";
inline constexpr const char* kSampleInterstitialUnit = "ca-app-pub-0000000000000000/1000000002";
inline constexpr const char* kSampleRewardedUnit = "ca-app-pub-0000000000000000/1000000003";
inline constexpr const char* kSampleRewardedInterstitialUnit = "ca-app-pub-0000000000000000/1000000004";
inline constexpr const char* kSampleAppOpenUnit = "ca-app-pub-0000000000000000/1000000005";

// Error codes of loads and shows.
inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
inline constexpr int kErrorAlreadyUsed = 4;       // a full-screen advert is shown once
inline constexpr int kErrorAnotherAdShowing = 5;  // one full-screen advert at a time
inline constexpr int kErrorNotReady = 6;          // shown before it loaded, or after Destroy

struct AdError {
  int code = kErrorInternal;
  std::string message;
};

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
// What an impression paid: millionths of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
  AdPrecision precision = AdPrecision::Unknown;
};

struct ResponseInfo {
  std::string mediationAdapterClassName;  // the mediated network that served the advert
  std::string responseId;
};

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

struct AdRequest {
  std::map<std::string, std::string> extras;  // "npa" = "1", "collapsible" = "top" / "bottom"
};

struct RequestConfiguration {
  std::optional<bool> tagForChildDirectedTreatment;
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class ScreenOrientation { Portrait, Landscape };

// A banner's size in density-independent units; adaptive banners take their height from the width.
struct AdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
  static AdSize Banner() { return {320, 50, false}; }
  static AdSize Leaderboard() { return {728, 90, false}; }
  // The anchored adaptive banner for a WIDTH units wide screen.
  static AdSize AnchoredAdaptive(int width);
  // The anchored adaptive banner across the whole screen, for the current orientation.
  static AdSize FullWidthAnchoredAdaptive();
};

class MobileAds {
 public:
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  // Whether the app is paused while a full-screen advert shows (a phone option; recorded).
  static void SetiOSAppPauseOnBackground(bool pause);
  static bool iOSAppPauseOnBackground();
  // Starts the network; DONE runs on the SDK thread once it is ready.
  static void Initialize(std::function<void()> done);
  static bool IsInitialized();
  static std::string Version();
  // Whether ID has the form of an ad unit id.
  static bool IsAdUnitId(const std::string& id);
};

// What every full-screen advert offers. Set the callbacks before showing it; they run on the
// SDK thread. Each advert shows once.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;

  // Loaded, not shown yet and not destroyed.
  bool CanShowAd() const;
  // Stops its callbacks (an advert on screen still reports up to its close); it can no
  // longer be shown.
  void Destroy();
  ResponseInfo GetResponseInfo() const { return response_; }
  ads_sandbox::Format format() const { return format_; }

 protected:
  explicit FullScreenAd(ads_sandbox::Format format);
  void Present(std::function<void(Reward)> onReward);

 private:
  template <class Ad>
  friend void LoadFullScreen(ads_sandbox::Format, const std::string&,
                             std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>);
  // Runs the callback MEMBER with ARGS on the SDK thread, unless the advert was destroyed.
  template <class F, class... A>
  void Raise(F FullScreenAd::*member, A... args);
  void Closed(bool watchedToEnd, std::function<void(Reward)> onReward);

  ads_sandbox::Format format_;
  ResponseInfo response_;
  mutable std::mutex mutex_;
  bool destroyed_ = false;
  bool used_ = false;
  bool presenting_ = false;  // on screen: its callbacks come until it closes
};

// DONE runs on the SDK thread with the advert, or with none and the error.
class InterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done);
  void Show();
  InterstitialAd() : FullScreenAd(ads_sandbox::Format::Interstitial) {}
};

class RewardedAd : public FullScreenAd {
 public:
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done);
  // ON_REWARD runs on the SDK thread when the player watched the advert to its end.
  void Show(std::function<void(Reward)> onReward);
  RewardedAd() : FullScreenAd(ads_sandbox::Format::Rewarded) {}
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)> done);
  void Show(std::function<void(Reward)> onReward);
  RewardedInterstitialAd() : FullScreenAd(ads_sandbox::Format::RewardedInterstitial) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);
  void Show();
  AppOpenAd() : FullScreenAd(ads_sandbox::Format::AppOpen) {}
};

// A banner at a screen edge. It shows as soon as it loads unless hidden; destroying it (or
// dropping the view) takes it off. Callbacks run on the SDK thread; set them before LoadAd.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;  // a collapsible banner expanded
  std::function<void()> OnAdFullScreenContentClosed;  // and collapsed again
  std::function<void(const AdValue&)> OnAdPaid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  // The banner's height on this screen, in pixels.
  float GetHeightInPixels() const;
  ResponseInfo GetResponseInfo() const;
  bool IsCollapsible() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The consent service: what it knows of the player's consent, and its form.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string ToString(ConsentStatus status);

struct FormError {
  int code = 0;
  std::string message;
};

class ConsentInformation {
 public:
  static ConsentStatus GetConsentStatus();
  // What the player answered on the form, once they have.
  static std::optional<ads_sandbox::ConsentAnswer> Answer();
};

class ConsentForm {
 public:
  // DONE runs on the SDK thread with the form, or with none and the error.
  static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
  // Shows the form; DONE runs on the SDK thread once the player answered, or with the error.
  void Show(std::function<void(std::optional<FormError>)> done);
};

// The consent calls of the networks the sandbox mediates, recorded as each received them.
enum class LiftoffConsent { OptedIn, OptedOut };
struct MediatedConsent {
  std::optional<bool> appLovinHasUserConsent;
  std::optional<bool> appLovinIsAgeRestrictedUser;
  std::optional<int> pangleGdprConsent;
  std::optional<LiftoffConsent> liftoffStatus;
  std::string liftoffMessageVersion;
  std::optional<std::vector<std::string>> metaDataProcessingOptions;
};

class MediatedNetworks {
 public:
  static void SetAppLovinHasUserConsent(bool consent);
  static void SetAppLovinIsAgeRestrictedUser(bool restricted);
  static void SetPangleGdprConsent(int consent);
  static void SetLiftoffConsent(LiftoffConsent status, const std::string& messageVersion);
  static void SetMetaDataProcessingOptions(const std::vector<std::string>& options);
  static MediatedConsent Received();
};

}  // namespace sdk::unitads
