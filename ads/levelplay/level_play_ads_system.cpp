/*
 * Serves banners, interstitials and rewarded videos through the LevelPlay mediation SDK.
 * Initialize sets the clocks, connects the SDK's events and starts the SDK; Update requests
 * nothing until the completion event has set m_isSDKInitialized. From then on Update loads
 * interstitials and rewarded ads, each only while no other request is outstanding. The SDK's
 * answers come back on the main thread, where the handlers raise the adapter's events, count fills
 * and no-fills and free the request slot. The Show calls check their own conditions, and the
 * showing flags keep Update from loading over an ad on screen.
 */
#include "ads/levelplay/level_play_ads_system.h"

#include <cmath>

#include "engine/core/main_thread.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace Quillborn {

using sdk::mediation::Mediation;
using sdk::mediation::MediationError;

namespace {

// Initialize reports each of these as not loaded, so a format added to AdFormat has to be added
// here too or its listeners get no starting state.
constexpr AdFormat kAllFormats[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                    AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN_AD};

// The initialiser is positional: swapping two string members of ImpressionData would still compile
// but mix up their values.
ImpressionData ToImpressionData(const sdk::mediation::ImpressionData& d) {
  return {d.auctionId, d.adUnit, d.adNetwork, d.instanceName, d.instanceId, d.placement, "", d.revenue};
}

// The cast keeps the number, so the enumerators of LevelPlayBannerSize must stay in step with the
// SDK's; a reordering would ask for another size without a compile error.
sdk::mediation::BannerSize ToSdk(LevelPlayBannerSize size) { return static_cast<sdk::mediation::BannerSize>(size); }

}  // namespace

// Has to run before Initialize, because Subscribe copies self_ into every SDK callback.
void LevelPlayAdsSystem::Awake() { self_ = this; }

// --- Start-up ------------------------------------------------------------------------------

void LevelPlayAdsSystem::Initialize() {
  const AdsConfiguration& c = host->Configuration();
  const float now = engine::Time::time();
  // Lets the first interstitial through without waiting out the gap: with a gap of 30, at time 5
  // the test is 5 - (-30) = 35 > 30.
  m_lastTimeFullScreenAdShown = -host->TimeBetweenFullScreenAdShow();
  // One second more than the interval makes both formats due at once: with 30 seconds, now - (now
  // - 31) = 31 passes the strict comparison in Update.
  m_lastTimeInterAdRequested = now - c.m_timeBetweenInterstitialRequests - 1;
  m_lastTimeRewardedAdRequested = now - c.m_timeBetweenRewardedAdRequests - 1;
  m_bannerPosition = c.m_levelPlayBannerPosition;
  m_bannerSize = c.m_levelPlayBannerSize;
  for (AdFormat f : kAllFormats) events.OnAdStateChanged.Raise(f, false);
  // A repeated call after the SDK is up resets the clocks, the banner settings and the reported
  // states, but does not start the SDK again.
  if (m_isSDKInitialized) return;
  Log("Initializing LevelPlay SDK...", AdLogContext::GENERAL);
  Mediation::SetMetaData("is_child_directed", c.m_tagForChildDirectedTreatment ? "true" : "false");
  // Consent is the opposite of the child tag: a child-directed app sends "true" above and false
  // here. Both are set before Init, so the SDK starts with them.
  Mediation::SetConsent(!c.m_tagForChildDirectedTreatment);
  // The events are connected before Init so that its completion cannot be missed. The empty check
  // keeps a second call from connecting twice, which would count each fill and raise each event
  // double.
  if (unsubscribe_.empty()) Subscribe();
  Log("[Init IronSource]: " + host->LevelPlayAppKey(), AdLogContext::GENERAL);
  Mediation::Init(host->LevelPlayAppKey());
}

// Connects every SDK event this adapter uses and stores one disconnecting function for each in
// unsubscribe_, which OnDestroy runs.
void LevelPlayAdsSystem::Subscribe() {
  const engine::Ref<LevelPlayAdsSystem> self = self_;
  // Each SDK event, brought to the main thread, where HANDLE runs with its arguments.
  auto listen = [this, self](auto& signal, auto handle) {
    // The arguments are taken and captured by value, since the handler may run after the SDK's own
    // call has returned.
    const auto id = signal.Connect([self, handle](auto... args) {
      OnMainThread(self, [handle, args...](LevelPlayAdsSystem& a) { handle(a, args...); });
    });
    // The signal is held by reference, which works because the signals passed in belong to
    // Mediation and not to this function.
    unsubscribe_.push_back([&signal, id] { signal.Disconnect(id); });
  };
  using sdk::mediation::AdInfo;
  using sdk::mediation::Placement;
  // For events that only leave a trace in the log; the generic parameters swallow whatever the
  // event carries. LINE is kept as a bare pointer, so pass string literals.
  auto logLine = [](const char* line, AdLogContext context) {
    return [line, context](LevelPlayAdsSystem& a, auto&&...) { a.Log(line, context); };
  };
  constexpr AdLogContext kBanner = AdLogContext::BANNER, kInter = AdLogContext::INTERSTITIAL;
  listen(Mediation::OnSdkInitializationCompleted, [](LevelPlayAdsSystem& a) { a.OnSdkInitialized(); });
  listen(Mediation::OnSdkInitializationFailed, [](LevelPlayAdsSystem& a, MediationError e) {
    a.Log("[OnLevelPlayInitFailedEvent]: " + e.description, AdLogContext::GENERAL);
  });
  listen(Mediation::OnImpressionDataReady, [](LevelPlayAdsSystem& a, sdk::mediation::ImpressionData d) {
    a.events.OnImpressionDataReady.Raise(ToImpressionData(d));
  });

  auto& banner = Mediation::BannerEvent;
  listen(banner.OnAdLoaded, [](LevelPlayAdsSystem& a, AdInfo) { a.OnBannerLoaded(); });
  listen(banner.OnAdLoadFailed, [](LevelPlayAdsSystem& a, MediationError e) { a.OnBannerLoadFailed(e); });
  listen(banner.OnAdClicked, [](LevelPlayAdsSystem& a, AdInfo) {
    a.Log("[Banner.OnAdClickedEvent]", AdLogContext::BANNER);
    a.events.OnBannerClicked.Raise();
  });
  listen(banner.OnAdScreenPresented, logLine("[Banner.OnAdScreenPresentedEvent]", kBanner));
  listen(banner.OnAdScreenDismissed, logLine("[Banner.OnAdScreenDismissedEvent]", kBanner));
  listen(banner.OnAdLeftApplication, logLine("[Banner.OnAdLeftApplicationEvent]", kBanner));

  auto& inter = Mediation::InterstitialEvent;
  listen(inter.OnAdReady, [](LevelPlayAdsSystem& a, AdInfo) { a.OnInterstitialReady(); });
  listen(inter.OnAdLoadFailed, [](LevelPlayAdsSystem& a, MediationError e) { a.OnInterstitialLoadFailed(e); });
  // An opened ad is used up, so the format is reported as not loaded until the next fill.
  listen(inter.OnAdOpened, [](LevelPlayAdsSystem& a, AdInfo) {
    a.Log("[Interstitial.OnAdOpenedEvent]", AdLogContext::INTERSTITIAL);
    a.events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
  });
  listen(inter.OnAdClicked, [](LevelPlayAdsSystem& a, AdInfo) { a.OnInterstitialClicked(); });
  listen(inter.OnAdShowSucceeded, logLine("[Interstitial.OnAdShowSucceededEvent]", kInter));
  listen(inter.OnAdShowFailed, [](LevelPlayAdsSystem& a, MediationError e, AdInfo) {
    // No close follows from here, so the flag is dropped now; left set, it would stop Update from
    // loading another interstitial.
    a.m_interstitialShowing = false;
    a.Log("[Interstitial.OnAdShowFailedEvent]: " + e.description, AdLogContext::INTERSTITIAL);
  });
  listen(inter.OnAdClosed, [](LevelPlayAdsSystem& a, AdInfo) { a.OnInterstitialClosed(); });

  auto& rewarded = Mediation::RewardedEvent;
  listen(rewarded.OnAdOpened, [](LevelPlayAdsSystem& a, AdInfo) {
    a.Log("[Rewarded.OnAdOpenedEvent]", AdLogContext::REWARDED);
    a.events.OnAdStateChanged.Raise(AdFormat::REWARDED, false);
  });
  listen(rewarded.OnAdClosed, [](LevelPlayAdsSystem& a, AdInfo) { a.OnRewardedClosed(); });
  listen(rewarded.OnAdAvailable, [](LevelPlayAdsSystem& a, AdInfo) { a.OnRewardedAvailable(); });
  listen(rewarded.OnAdUnavailable, [](LevelPlayAdsSystem& a) { a.OnRewardedUnavailable(); });
  listen(rewarded.OnAdShowFailed, [](LevelPlayAdsSystem& a, MediationError e, AdInfo) {
    a.m_rewardedShowing = false;
    a.Log("[Rewarded.OnAdShowFailedEvent]: " + e.description, AdLogContext::REWARDED);
  });
  // The manager turns OnRewardEarned into its own event or the caller's callback. The showing flag
  // is cleared here as well as on closing, so the order of the two events does not matter for it.
  listen(rewarded.OnAdRewarded, [](LevelPlayAdsSystem& a, Placement, AdInfo) {
    a.m_rewardedShowing = false;
    a.Log("[Rewarded.OnAdRewardedEvent]", AdLogContext::REWARDED);
    a.events.OnRewardEarned.Raise();
  });
  listen(rewarded.OnAdClicked, [](LevelPlayAdsSystem& a, Placement, AdInfo) {
    a.Log("[Rewarded.OnAdClickedEvent]", AdLogContext::REWARDED);
    a.events.OnRewardedClicked.Raise();
  });
}

// The flag is set before the event is raised and the banner shown, because the request and show
// methods refuse to work without it. The last line brings up a banner that was already due while
// the SDK was starting.
void LevelPlayAdsSystem::OnSdkInitialized() {
  Log("[OnLevelPlayInitializedEvent]: version " + Mediation::PluginVersion(), AdLogContext::GENERAL);
  m_isSDKInitialized = true;
  Mediation::ValidateIntegration();
  events.OnSDKInitialized.Raise();
  if (ShouldShowBanner()) ShowBanner(false);
}

void LevelPlayAdsSystem::OnApplicationPause(bool paused) { Mediation::OnApplicationPause(paused); }

// The SDK's signals outlive this component, so its handlers are disconnected first. A banner that
// is loading or on screen is then removed together with the screen rows reserved for it.
void LevelPlayAdsSystem::OnDestroy() {
  for (auto& leave : unsubscribe_) leave();
  unsubscribe_.clear();
  if (m_isBannerSystemRunning || m_isBannerShowing) DropBannerAd();
}

// --- Request scheduler ---------------------------------------------------------------------

void LevelPlayAdsSystem::Update() {
  if (!m_isSDKInitialized || !host) return;
  DropStaleRequest();
  const float now = engine::Time::time();
  const AdsConfiguration& c = host->Configuration();
  if (!m_currentRequest && IsUsingAdFormat(AdFormat::INTERSTITIAL) &&
      now - m_lastTimeInterAdRequested > c.m_timeBetweenInterstitialRequests && !Mediation::IsInterstitialReady() &&
      !m_interstitialShowing)
    RequestInterstitial();
  if (!m_currentRequest && IsUsingAdFormat(AdFormat::REWARDED) &&
      now - m_lastTimeRewardedAdRequested > c.m_timeBetweenRewardedAdRequests &&
      !Mediation::IsRewardedVideoAvailable() && !m_rewardedShowing)
    RequestRewarded();
}

// Gives up a request that got no answer, so one lost reply cannot block the other formats. An
// interstitial dropped at 200 with a 30-second interval is due again after 230, and a rewarded
// request can use the slot in between.
void LevelPlayAdsSystem::DropStaleRequest() {
  const std::optional<AdFormat> stale = TakeStaleRequest();
  if (!stale) return;
  const AdFormat format = *stale;
  // Asked again after its interval, so that the others get their turn meanwhile.
  const float now = engine::Time::time();
  if (format == AdFormat::INTERSTITIAL) m_lastTimeInterAdRequested = now;
  if (format == AdFormat::REWARDED) m_lastTimeRewardedAdRequested = now;
  if (format == AdFormat::BANNER) {
    Mediation::DestroyBanner();
    // Cleared with the destroyed banner: OnBannerLoaded ignores a load that arrives while it is
    // false.
    m_isBannerSystemRunning = false;
    if (ShouldShowBanner()) RequestBanner();
  }
}

// --- Interstitial --------------------------------------------------------------------------

void LevelPlayAdsSystem::RequestInterstitial() {
  const AdLogContext context = AdLogContext::INTERSTITIAL;
  if (!m_isSDKInitialized) return Log("LevelPlay SDK not initialized. Request interstitial cancelled", context);
  if (!IsUsingAdFormat(AdFormat::INTERSTITIAL))
    return Log("Interstitial is not enabled. Request interstitial cancelled", context);
  if (Mediation::IsInterstitialReady())
    return Log("Interstitial already loaded. Request interstitial cancelled", context);
  if (m_currentRequest) return Log("Interstitial already requested and waiting for response", context);
  Log("Requesting interstitial...", context);
  m_lastTimeInterAdRequested = engine::Time::time();
  Mediation::LoadInterstitial();
  MarkRequested(AdFormat::INTERSTITIAL);
}

void LevelPlayAdsSystem::OnInterstitialReady() {
  Log("[Interstitial.OnAdReadyEvent]", AdLogContext::INTERSTITIAL);
  events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, true);
  events.OnInterstitialLoaded.Raise();
  Count(AdFormat::INTERSTITIAL, Metrics::AdMetric::FILL);
  ClearRequest(AdFormat::INTERSTITIAL);
}

// The request clock is left alone, so the retry counts from the asking and not from the failure:
// asked at 100 and failed at 104, it is due after 130 with a 30-second interval.
void LevelPlayAdsSystem::OnInterstitialLoadFailed(const MediationError& error) {
  Log("[Interstitial.OnFailedToLoadEvent]: " + error.description, AdLogContext::INTERSTITIAL);
  events.OnAdStateChanged.Raise(AdFormat::INTERSTITIAL, false);
  Count(AdFormat::INTERSTITIAL, Metrics::AdMetric::NOFILL);
  ClearRequest(AdFormat::INTERSTITIAL);
}

bool LevelPlayAdsSystem::IsInterstitialAdLoaded() const { return Mediation::IsInterstitialReady(); }

// Tests the same four conditions as ShowInterstitialAd, without logging; a condition changed in
// one must be changed in the other.
bool LevelPlayAdsSystem::WillInterstitialBeShown() const {
  return m_isSDKInitialized && IsUsingAdFormat(AdFormat::INTERSTITIAL) &&
         engine::Time::time() - m_lastTimeFullScreenAdShown > host->TimeBetweenFullScreenAdShow() &&
         Mediation::IsInterstitialReady();
}

void LevelPlayAdsSystem::ShowInterstitialAd() {
  const AdLogContext context = AdLogContext::INTERSTITIAL;
  // The network's own wording, kept as the log readers know it.
  if (!m_isSDKInitialized) return Log("Admob SDK not initialized. Show interstitial cancelled", context);
  if (!IsUsingAdFormat(AdFormat::INTERSTITIAL))
    return Log("Interstitial is not enabled. Show interstitial cancelled", context);
  // The exact complement of the test in WillInterstitialBeShown: at precisely the gap the ad is
  // still refused.
  if (engine::Time::time() - m_lastTimeFullScreenAdShown <= host->TimeBetweenFullScreenAdShow())
    return Log("Max interstitial interval has not been reached. Show interstitial cancelled", context);
  if (!Mediation::IsInterstitialReady()) return Log("Interstitial not loaded. Show interstitial cancelled", context);
  Log("Interstitial is loaded -> Showing interstitial...", context);
  m_interstitialShowing = true;
  Mediation::ShowInterstitial();
}

void LevelPlayAdsSystem::OnInterstitialClosed() {
  Log("[Interstitial.OnClosedEvent]", AdLogContext::INTERSTITIAL);
  // The gap runs from the closing, so the time the ad spent on screen does not count towards it.
  m_lastTimeFullScreenAdShown = engine::Time::time();
  m_interstitialShowing = false;
  events.OnInterstitialClosed.Raise();
}

void LevelPlayAdsSystem::OnInterstitialClicked() {
  Log("[Interstitial.OnAdClickedEvent]", AdLogContext::INTERSTITIAL);
  events.OnInterstitialClicked.Raise();
  // Cuts the remaining interval short: clicked at 200 with 30 seconds, the stamp becomes 170 and
  // the next request is due just past 200. Update still waits until the showing flag is cleared.
  m_lastTimeInterAdRequested = engine::Time::time() - host->Configuration().m_timeBetweenInterstitialRequests;
}

// --- Rewarded ------------------------------------------------------------------------------

void LevelPlayAdsSystem::RequestRewarded() {
  const AdLogContext context = AdLogContext::REWARDED;
  if (!m_isSDKInitialized) return Log("LevelPlay SDK not initialized. Request rewarded ad cancelled", context);
  if (!IsUsingAdFormat(AdFormat::REWARDED)) return Log("Rewarded is not enabled. Request rewarded cancelled", context);
  if (m_currentRequest) return Log("Rewarded ad already requested and waiting for response", context);
  Log("Requesting rewarded ad...", context);
  m_lastTimeRewardedAdRequested = engine::Time::time();
  Mediation::LoadRewardedVideo();
  MarkRequested(AdFormat::REWARDED);
}

void LevelPlayAdsSystem::OnRewardedAvailable() {
  Log("[Rewarded.OnAdAvailable]", AdLogContext::REWARDED);
  events.OnAdStateChanged.Raise(AdFormat::REWARDED, true);
  events.OnRewardedLoaded.Raise();
  Count(AdFormat::REWARDED, Metrics::AdMetric::FILL);
  ClearRequest(AdFormat::REWARDED);
}

void LevelPlayAdsSystem::OnRewardedUnavailable() {
  Log("[Rewarded.OnAdUnavailable]", AdLogContext::REWARDED);
  events.OnAdStateChanged.Raise(AdFormat::REWARDED, false);
  Count(AdFormat::REWARDED, Metrics::AdMetric::NOFILL);
  ClearRequest(AdFormat::REWARDED);
}

bool LevelPlayAdsSystem::IsRewardedAdLoaded() const { return Mediation::IsRewardedVideoAvailable(); }

// Unlike an interstitial, a rewarded ad is not held back by the full-screen gap.
void LevelPlayAdsSystem::ShowRewarded() {
  const AdLogContext context = AdLogContext::REWARDED;
  if (!m_isSDKInitialized) return Log("LevelPlay SDK not initialized. Show rewarded ad cancelled", context);
  if (!IsUsingAdFormat(AdFormat::REWARDED))
    return Log("Rewarded ad is not enabled. Show rewarded ad cancelled", context);
  if (!Mediation::IsRewardedVideoAvailable()) return Log("Rewarded ad not loaded. Show rewarded ad cancelled", context);
  Log("Rewarded ad is loaded -> Showing rewarded ad...", context);
  m_rewardedShowing = true;
  Mediation::ShowRewardedVideo();
}

void LevelPlayAdsSystem::OnRewardedClosed() {
  Log("[Rewarded.OnAdClosedEvent]", AdLogContext::REWARDED);
  // A rewarded ad starts the full-screen gap too, so no interstitial follows directly on it.
  m_lastTimeFullScreenAdShown = engine::Time::time();
  m_rewardedShowing = false;
  // The extra millisecond carries the difference over the strict comparison: with 10 seconds it is
  // about 10.001, so the next Update may load a new video at once.
  m_lastTimeRewardedAdRequested = engine::Time::time() - host->Configuration().m_timeBetweenRewardedAdRequests - 1e-3f;
}

// --- Banner --------------------------------------------------------------------------------

float LevelPlayAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  const float dpi = engine::Screen::dpi();
  const auto screenHeight = static_cast<float>(engine::Screen::height());
  float units = 50;
  if (m_bannerSize == LevelPlayBannerSize::LARGE) units = 90;
  if (m_bannerSize == LevelPlayBannerSize::RECTANGLE) units = 250;
  if (m_bannerSize == LevelPlayBannerSize::SMART) units = std::nearbyint(dpi / 160) * 720 < screenHeight ? 90 : 50;
  return (dpi / 160) * units / screenHeight;
}

void LevelPlayAdsSystem::LoadBannerAd() {
  Mediation::LoadBanner(ToSdk(m_bannerSize), static_cast<sdk::mediation::BannerPosition>(m_bannerPosition));
}

void LevelPlayAdsSystem::OnBannerLoaded() {
  if (!m_isBannerSystemRunning) return;  // destroyed while it loaded
  OnBannerFilled();
  // The network shows a banner as soon as it has one.
  m_isBannerShowing = true;
  // The rows are reserved before OnBannerShown, so its listeners already find the insets in place.
  ReserveBannerRows(true);
  events.OnBannerShown.Raise();
}

void LevelPlayAdsSystem::OnBannerLoadFailed(const MediationError& error) { OnBannerNoFill(error.description); }

// Removes the banner and gives its rows back, but leaves the running and showing flags to the
// caller.
void LevelPlayAdsSystem::DropBannerAd() {
  Mediation::DestroyBanner();
  ReserveBannerRows(false);
}

// Passes the top inset first and the bottom one second; at most one is non-zero. A bottom banner
// of 150 pixels gives (0, 150), and switching off gives (0, 0). The height comes from the SDK, not
// from the estimate in GetBannerHeight.
void LevelPlayAdsSystem::ReserveBannerRows(bool on) {
  const float rows = on ? Mediation::BannerHeightInPixels(ToSdk(m_bannerSize)) : 0;
  const bool top = m_bannerPosition == LevelPlayBannerPosition::TOP;
  engine::Screen::SetReservedInsets(top ? rows : 0, top ? 0 : rows);
}

}  // namespace Quillborn
