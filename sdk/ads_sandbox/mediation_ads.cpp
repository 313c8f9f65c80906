/*
 * Plays an advert mediation network with banner, interstitial and rewarded video, answering from
 * sandbox settings instead of a server. A load is refused until Init has succeeded; its outcome
 * arrives later on the SDK thread, which updates the flags and raises the events. Showing goes
 * through the test overlay or the banner strip on the main thread, and their clicks and closes are
 * sent back to the SDK thread. Both threads share one set of values, reached only under its lock,
 * and flags change before the event that announces them.
 */
#include "sdk/ads_sandbox/mediation_ads.h"

#include <cctype>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/screen.h"
#include "sdk/ads_sandbox/banner_strip.h"
#include "sdk/ads_sandbox/sandbox_network.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"

namespace sdk::mediation {

using ads_sandbox::Format;
using ads_sandbox::LoadOutcome;
using ads_sandbox::SdkThread;

namespace {

constexpr const char* kVersion = "sandbox-8.4.0";
constexpr const char* kStripId = "mediation.banner";

// What the network keeps between calls.
struct Values {
  std::map<std::string, std::string> metaData;
  std::optional<bool> consent;
  bool initialized = false;
  bool paused = false;
  bool interstitialReady = false;
  bool rewardedAvailable = false;
  unsigned bannerLoad = 0;  // the banner load that counts; a destroy makes earlier ones stale
  unsigned served = 0;
};

ads_sandbox::NetworkState<Values>& network() {
  static ads_sandbox::NetworkState<Values> n("mediation", [] { ads_sandbox::BannerStrip::Hide(kStripId); });
  return n;
}

// Runs F on the shared values under the lock. The plain auto return type drops references, so a
// caller gets a copy that stays valid once the lock is released. Events are raised outside F,
// which leaves listeners free to call back into this class.
template <class F>
auto Locked(F&& f) {
  return network().Locked(std::forward<F>(f));
}

const char* AdUnitName(Format format) {
  return format == Format::Banner ? "banner" : format == Format::Interstitial ? "interstitial" : "rewarded_video";
}

// The mediated network that serves the next advert of FORMAT, in turn.
AdInfo NextAdInfo(Format format) {
  static constexpr const char* kNetworks[] = {"sandbox_direct", "sandbox_applovin", "sandbox_pangle",
                                              "sandbox_liftoff"};
  // One counter serves the three formats, and reading and raising it in one locked step gives each
  // advert its own number. With n = 4 the turn is back at the first name, 4 % 4 = 0, and the
  // number text is "1004".
  const unsigned n = Locked([](Values& v) { return v.served++; });
  const std::string name = kNetworks[n % std::size(kNetworks)];
  return {AdUnitName(format), name, std::to_string(1000 + n), "Sandbox " + name};
}

// What one impression of FORMAT pays, in dollars; read on the main thread, where the settings live.
double Revenue(Format format) { return static_cast<double>(ads_sandbox::RevenueMicros(format)) / 1e6; }

// One impression paying REVENUE, raised on the SDK thread.
void RaiseImpression(double revenue, const AdInfo& info, const std::string& placement) {
  ImpressionData data{"auction-" + info.instanceId,
                      info.adUnit,
                      info.adNetwork,
                      info.instanceName,
                      info.instanceId,
                      placement,
                      revenue};
  SdkThread::After(0, [data] { Mediation::OnImpressionDataReady.Raise(data); });
}

// Meant for outcomes other than Fill: whatever isn't a Failure is reported as no fill.
MediationError LoadError(LoadOutcome outcome) {
  return outcome == LoadOutcome::Failure ? MediationError{kErrorNetwork, "Network error"}
                                         : MediationError{kErrorNoFill, "No fill"};
}

// Shows the full-screen advert of FORMAT; false when another one is showing.
bool Present(Format format, std::function<void()> onClicked, std::function<void(bool)> onClosed) {
  const ads_sandbox::FormatSettings& s = ads_sandbox::Settings()[format];
  return ads_sandbox::TestAdOverlay::Show({kNetworkName, format, s.seconds, s.closableAfterSeconds},
                                          std::move(onClicked), std::move(onClosed)) != nullptr;
}

}  // namespace

void Mediation::SetMetaData(const std::string& key, const std::string& value) {
  Locked([&](Values& v) { v.metaData[key] = value; });
}

std::string Mediation::GetMetaData(const std::string& key) {
  return Locked([&](Values& v) {
    auto it = v.metaData.find(key);
    return it == v.metaData.end() ? std::string() : it->second;
  });
}

void Mediation::SetConsent(bool consent) {
  Locked([consent](Values& v) { v.consent = consent; });
}

std::optional<bool> Mediation::GetConsent() {
  return Locked([](Values& v) { return v.consent; });
}

bool Mediation::IsAppKey(const std::string& key) {
  // Takes 8 to 10 characters, digits or lowercase a to f: "12ab34cd" passes, "12AB34CD" and "12ab"
  // don't. The cast below matters because isdigit is undefined for negative char values.
  if (key.size() < 8 || key.size() > 10) return false;
  for (char c : key)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}

void Mediation::Init(const std::string& appKey) {
  network();  // made here, on the main thread, before the SDK thread reaches it
  if (!IsAppKey(appKey)) {
    SdkThread::After(0, [appKey] {
      OnSdkInitializationFailed.Raise({kErrorInvalidAppKey, "Invalid app key '" + appKey + "'"});
    });
    return;
  }
  // The flag is set before the event, so a listener that starts loading straight from it already
  // passes the IsInitialized check.
  ads_sandbox::AnswerInitialization([] {
    Locked([](Values& v) { v.initialized = true; });
    OnSdkInitializationCompleted.Raise();
  });
}

bool Mediation::IsInitialized() {
  return Locked([](Values& v) { return v.initialized; });
}

void Mediation::ValidateIntegration() {
  engine::Log::Info(std::string(kNetworkName) +
                    " integration: " + (IsInitialized() ? "started, sandbox adapters present" : "not started"));
}

void Mediation::OnApplicationPause(bool paused) {
  Locked([paused](Values& v) { v.paused = paused; });
}

bool Mediation::IsPaused() {
  return Locked([](Values& v) { return v.paused; });
}

std::string Mediation::PluginVersion() { return kVersion; }

// --- Banner --------------------------------------------------------------------------------

float Mediation::BannerHeightInPixels(BannerSize size) {
  // A density of 1 means 160 dots per inch, so at 320 a 50 unit banner is 100 pixels high.
  const float density = engine::Screen::dpi() / 160.0f;
  float units = 50;
  if (size == BannerSize::Large) units = 90;
  if (size == BannerSize::Rectangle) units = 250;
  // The smart size compares the screen with 720 units at the rounded density, yet scales by the
  // exact one. At density 2.6 the limit is 3 * 720 = 2160, so a screen 2400 high gets 90 units,
  // 234 pixels.
  if (size == BannerSize::Smart)
    units = std::nearbyint(density) * 720 < static_cast<float>(engine::Screen::height()) ? 90 : 50;
  return units * density;
}

void Mediation::LoadBanner(BannerSize size, BannerPosition position) {
  if (!IsInitialized()) {
    SdkThread::After(0, [] { BannerEvent.OnAdLoadFailed.Raise({kErrorNotInitialized, "SDK not initialized"}); });
    return;
  }
  // Taking a new number also makes a banner load still under way stale, so the latest call wins.
  const unsigned load = Locked([](Values& v) { return ++v.bannerLoad; });
  // Height and revenue are worked out here because the answer below runs on the SDK thread, while
  // screen and settings belong to the main one.
  const float height = BannerHeightInPixels(size);
  const double revenue = Revenue(Format::Banner);
  ads_sandbox::AnswerLoad(Format::Banner, [load, height, position, revenue](LoadOutcome outcome) {
    if (Locked([](Values& v) { return v.bannerLoad; }) != load) return;  // destroyed meanwhile
    if (outcome != LoadOutcome::Fill) {
      BannerEvent.OnAdLoadFailed.Raise(LoadError(outcome));
      return;
    }
    // Shown as soon as it loads, drawn on the app's main thread as a phone's views are.
    const AdInfo info = NextAdInfo(Format::Banner);
    // The number is checked again on the main thread, since DestroyBanner may run between this
    // post and its turn. If load 1 was destroyed meanwhile, the counter stands at 2 and no strip
    // appears. OnAdLoaded doesn't wait for this task, so it can come before the strip is drawn.
    engine::MainThread::Post([load, height, position, info] {
      if (Locked([](Values& v) { return v.bannerLoad; }) == load)
        ads_sandbox::BannerStrip::Show(kStripId, kNetworkName, height, position == BannerPosition::Top, [info] {
          SdkThread::After(0, [info] { BannerEvent.OnAdClicked.Raise(info); });
        });
    });
    BannerEvent.OnAdLoaded.Raise(info);
    RaiseImpression(revenue, info, "DefaultBanner");
  });
}

void Mediation::DestroyBanner() {
  // Raising the number first keeps a load still on its way from bringing the strip back after it
  // is hidden.
  Locked([](Values& v) { ++v.bannerLoad; });
  ads_sandbox::BannerStrip::Hide(kStripId);
}

// --- Interstitial --------------------------------------------------------------------------

void Mediation::LoadInterstitial() {
  if (!IsInitialized()) {
    SdkThread::After(0, [] { InterstitialEvent.OnAdLoadFailed.Raise({kErrorNotInitialized, "SDK not initialized"}); });
    return;
  }
  ads_sandbox::AnswerLoad(Format::Interstitial, [](LoadOutcome outcome) {
    // A load that fails leaves the ready flag alone, so an interstitial loaded earlier can still
    // be shown.
    if (outcome != LoadOutcome::Fill) {
      InterstitialEvent.OnAdLoadFailed.Raise(LoadError(outcome));
      return;
    }
    Locked([](Values& v) { v.interstitialReady = true; });
    InterstitialEvent.OnAdReady.Raise(NextAdInfo(Format::Interstitial));
  });
}

bool Mediation::IsInterstitialReady() {
  return Locked([](Values& v) { return v.interstitialReady; });
}

void Mediation::ShowInterstitial() {
  const AdInfo info = NextAdInfo(Format::Interstitial);
  if (!IsInterstitialReady()) {
    SdkThread::After(0, [info] { InterstitialEvent.OnAdShowFailed.Raise({kErrorNotReady, "No ads to show"}, info); });
    return;
  }
  const bool shown = Present(
      Format::Interstitial, [info] { SdkThread::After(0, [info] { InterstitialEvent.OnAdClicked.Raise(info); }); },
      [info](bool) { SdkThread::After(0, [info] { InterstitialEvent.OnAdClosed.Raise(info); }); });
  // The ready flag is still set here, so the loaded interstitial can be shown once the other
  // advert has closed.
  if (!shown) {
    SdkThread::After(0, [info] {
      InterstitialEvent.OnAdShowFailed.Raise({kErrorAnotherAdShowing, "Another ad is showing"}, info);
    });
    return;
  }
  // One load allows one showing; the next needs another LoadInterstitial.
  Locked([](Values& v) { v.interstitialReady = false; });
  // Both events share one task, which fixes their order: opened, then succeeded.
  SdkThread::After(0, [info] {
    InterstitialEvent.OnAdOpened.Raise(info);
    InterstitialEvent.OnAdShowSucceeded.Raise(info);
  });
  RaiseImpression(Revenue(Format::Interstitial), info, "DefaultInterstitial");
}

// --- Rewarded video ------------------------------------------------------------------------

void Mediation::LoadRewardedVideo() {
  if (!IsInitialized()) {
    // Without initialization the answer is plain unavailability, with no error code, unlike the
    // other two formats.
    SdkThread::After(0, [] { RewardedEvent.OnAdUnavailable.Raise(); });
    return;
  }
  ads_sandbox::AnswerLoad(Format::Rewarded, [](LoadOutcome outcome) {
    if (outcome != LoadOutcome::Fill) {
      // Unlike an interstitial's, a failed load here also withdraws a video that was available
      // before.
      Locked([](Values& v) { v.rewardedAvailable = false; });
      RewardedEvent.OnAdUnavailable.Raise();
      return;
    }
    Locked([](Values& v) { v.rewardedAvailable = true; });
    RewardedEvent.OnAdAvailable.Raise(NextAdInfo(Format::Rewarded));
  });
}

bool Mediation::IsRewardedVideoAvailable() {
  return Locked([](Values& v) { return v.rewardedAvailable; });
}

void Mediation::ShowRewardedVideo() {
  const AdInfo info = NextAdInfo(Format::Rewarded);
  if (!IsRewardedVideoAvailable()) {
    SdkThread::After(0, [info] { RewardedEvent.OnAdShowFailed.Raise({kErrorNotReady, "No ads to show"}, info); });
    return;
  }
  const bool shown = Present(
      Format::Rewarded, [info] { SdkThread::After(0, [info] { RewardedEvent.OnAdClicked.Raise(Placement{}, info); }); },
      [info](bool watched) {
        // The reward is raised before the close, so a listener that settles things on closing
        // already knows whether the player earned it.
        SdkThread::After(0, [info, watched] {
          // Closed before its end, a rewarded video pays nothing.
          if (watched) RewardedEvent.OnAdRewarded.Raise(Placement{}, info);
          RewardedEvent.OnAdClosed.Raise(info);
        });
      });
  if (!shown) {
    SdkThread::After(0, [info] {
      RewardedEvent.OnAdShowFailed.Raise({kErrorAnotherAdShowing, "Another ad is showing"}, info);
    });
    return;
  }
  // The video shown is used up: the network has none available until the next load.
  Locked([](Values& v) { v.rewardedAvailable = false; });
  SdkThread::After(0, [info] {
    RewardedEvent.OnAdOpened.Raise(info);
    RewardedEvent.OnAdUnavailable.Raise();
  });
  // The impression is paid for showing the video, whether or not the player watches to its end.
  RaiseImpression(Revenue(Format::Rewarded), info, "DefaultRewardedVideo");
}

}  // namespace sdk::mediation
