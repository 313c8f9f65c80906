/*
 * Runs the adverts of the Google Mobile Ads SDK, from start-up through loading and showing to the
 * consent form. Awake must set self_ before Initialize, because the SDK callbacks carry it to
 * OnMainThread and change state there. Update starts full-screen loads through Request, whose
 * answer comes to OnFullScreenLoaded; that fills the format's slot, and the Show methods draw on
 * the slot. OnClosed then makes the format due again. Load numbers tell current answers from late
 * ones, for slots and banner view alike. m_appPausedInternally links clicks and shown adverts to
 * OnApplicationPause, so that coming back from them brings no app-open advert.
 */
#include "ads/admob/admob_ads_system.h"

#include <algorithm>
#include <cmath>

#include "ads/admob/mediated_networks_user_consent.h"
#include "ads/ads_manager.h"
#include "engine/core/main_thread.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace Quillborn {

namespace units = sdk::unitads;

namespace {

// What each full-screen format says of itself in the log.
struct FormatTexts {
  // The bracket is left open for the caller to close: "[Rewarded." and "OnClosedEvent]" give
  // "[Rewarded.OnClosedEvent]".
  const char* prefix;    // of the callback lines
  const char* notReady;  // a request before the network is ready (none: not checked)
  const char* notUsed;
  const char* loaded;       // a request with an advert already loaded (none: not checked)
  const char* outstanding;  // a request while another is outstanding
  const char* requesting;
};

// A banner has no texts of its own and falls through to the interstitial ones, which is why OnPaid
// puts in its own banner prefix.
const FormatTexts& TextsOf(AdFormat format) {
  static const FormatTexts kInterstitial{"[Interstitial.",
                                         "Admob SDK not initialized. Request interstitial cancelled",
                                         "Interstitial is not enabled. Request interstitial cancelled",
                                         "Interstitial already loaded. Request interstitial cancelled",
                                         "Interstitial already requested and waiting for response",
                                         "Requesting interstitial..."};
  static const FormatTexts kRewarded{"[Rewarded.",
                                     "Admob SDK not initialized. Request rewarded ad cancelled",
                                     "Rewarded is not enabled. Request rewarded cancelled",
                                     nullptr,
                                     "Rewarded ad already requested and waiting for response",
                                     "Requesting rewarded ad..."};
  static const FormatTexts kRewardedInterstitial{
      "[RewardedInterstitial.",
      "Admob SDK not initialized. Request rewarded interstitial ad cancelled",
      "Rewarded is not enabled. Request rewarded interstitial cancelled",
      nullptr,
      "Rewarded ad already requested and waiting for response",
      "Requesting rewarded interstitial ad..."};
  static const FormatTexts kAppOpen{"[AppOpenAd.",
                                    nullptr,
                                    "OpenAppAd is not enabled. Request AppOpenAd cancelled",
                                    "OpenAppAd already loaded. Request AppOpenAd cancelled",
                                    "AppOpenAd already requested and waiting for response",
                                    "Requesting App Open Ad..."};
  switch (format) {
    case AdFormat::REWARDED: return kRewarded;
    case AdFormat::REWARDED_INTERSTITIAL: return kRewardedInterstitial;
    case AdFormat::APP_OPEN_AD: return kAppOpen;
    default: return kInterstitial;
  }
}

// Kept by hand: a format added to the enum must be added here too, or Initialize will not announce
// it as unavailable.
constexpr AdFormat kAllFormats[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                    AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN_AD};

// The amount stays in millionths of the currency, so 1500000 stands for 1.5; listeners have to
// divide.
AdValue ToAdValue(const units::AdValue& v) { return {v.valueMicros, v.currencyCode, static_cast<int>(v.precision)}; }

// Any other position gives false, Center included, so a caller that treats false as "bottom" must
// deal with Center first.
bool AtTop(AdmobBannerPosition p) {
  return p == AdmobBannerPosition::Top || p == AdmobBannerPosition::TopLeft || p == AdmobBannerPosition::TopRight;
}

}  // namespace

// The callbacks handed to the SDK copy self_ when they are made, so it has to be set before the
// first of them.
void AdmobAdsSystem::Awake() { self_ = this; }

// Asked of the host at each call and not stored here, so the scheduler works with the settings as
// they are at that moment.
float AdmobAdsSystem::RequestInterval(AdFormat format) const {
  const AdsConfiguration& c = host->Configuration();
  switch (format) {
    case AdFormat::INTERSTITIAL: return c.m_timeBetweenInterstitialRequests;
    case AdFormat::REWARDED: return c.m_timeBetweenRewardedAdRequests;
    case AdFormat::REWARDED_INTERSTITIAL: return c.m_timeBetweenRewardedInterstitialAdRequests;
    case AdFormat::APP_OPEN_AD: return c.m_timeBetweenAppOpenAdRequests;
    case AdFormat::BANNER: return c.m_timeBetweenBannerAdRequests;
  }
  return 0;
}

// An advert in the slot is not enough: the SDK object must also still agree to be shown. An empty
// slot gives false.
bool AdmobAdsSystem::CanShow(AdFormat format) const {
  const FullScreen& s = slot(format);
  return s.ad && s.ad->CanShowAd();
}

// --- Start-up ------------------------------------------------------------------------------

void AdmobAdsSystem::Initialize() {
  const float now = engine::Time::time();
  // Backdated by one whole interval so that the first interstitial need not wait. With an interval
  // of 30, at 5 seconds the elapsed time is 5 - (-30) = 35, which is over 30.
  m_lastTimeFullScreenAdShown = -host->TimeBetweenFullScreenAdShow();
  // Makes the full-screen formats due at once. With now at 10 and an interval of 30, lastRequested
  // becomes -21, and 10 - (-21) = 31 passes the test in Update.
  for (AdFormat f :
       {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN_AD})
    slot(f).lastRequested = now - RequestInterval(f) - 1;
  units::MobileAds::SetiOSAppPauseOnBackground(true);
  if (host->Configuration().m_testAds) {
    // The phase has no effect on test adverts: the three entries hold the same sample unit, so
    // whichever PhaseUnit picks is a sample.
    m_bannerID = {units::kSampleBannerUnit, units::kSampleBannerUnit, units::kSampleBannerUnit};
    m_interstitialID = {units::kSampleInterstitialUnit, units::kSampleInterstitialUnit, units::kSampleInterstitialUnit};
    m_rewardedID = units::kSampleRewardedUnit;
    m_rewardedInterstitialID = units::kSampleRewardedInterstitialUnit;
    m_appOpenAdID = units::kSampleAppOpenUnit;
  } else {
    const AdmobPlacementIds& ids = host->AdmobIds();
    m_bannerID = ids.m_banner;
    m_interstitialID = ids.m_interstitial;
    m_rewardedID = ids.m_rewarded;
    m_rewardedInterstitialID = ids.m_rewardedInterstitial;
    m_appOpenAdID = ids.m_appOpenAd;
  }
  // Comes before the early return, so a repeated call still resets the clocks, reads the ids anew
  // and tells listeners that nothing is available, but does not start the SDK twice.
  for (AdFormat f : kAllFormats) events.OnAdStateChanged.Raise(f, false);
  if (m_isSDKInitialized) return;
  Log("Initializing Google Mobile Ads...", AdLogContext::GENERAL);
  // The child-directed tag and the consent of the mediated networks are set ahead of
  // MobileAds::Initialize, so that they are in place when the SDK starts up.
  const bool childDirected = host->Configuration().m_tagForChildDirectedTreatment;
  units::MobileAds::SetRequestConfiguration({.tagForChildDirectedTreatment = childDirected});
  MediatedNetworksUserConsent::SetConsent(childDirected);
  units::MobileAds::Initialize([self = self_] { OnMainThread(self, [](AdmobAdsSystem& a) { a.OnSdkInitialized(); }); });
}

void AdmobAdsSystem::OnSdkInitialized() {
  Log("[OnGMAInitializedEvent]: version " + units::MobileAds::Version(), AdLogContext::GENERAL);
  // Set before the banner and the event below: ShowLoadedBanner and the scheduler turn back while
  // it is false, and listeners may ask IsSDKInitialized from within the event.
  m_isSDKInitialized = true;
  // m_currentBanner remembers a banner wanted before the SDK was ready; it is asked for again now,
  // in the same collapsible or plain form.
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
  events.OnSDKInitialized.Raise();
}

units::AdRequest AdmobAdsSystem::RequestBuilder(bool collapsibleBanner) const {
  units::AdRequest request;
  // The "npa" extra asks Google for non-personalised adverts.
  if (host->Configuration().m_tagForChildDirectedTreatment) request.extras["npa"] = "1";
  if (collapsibleBanner) {
    // Only the plain Top and Bottom positions have a collapsible form here. With TopLeft or
    // Center, for example, no extra is added and the request is that of an ordinary banner.
    const AdmobBannerPosition p = host->Configuration().m_admobBannerPosition;
    if (p == AdmobBannerPosition::Bottom) request.extras["collapsible"] = "bottom";
    if (p == AdmobBannerPosition::Top) request.extras["collapsible"] = "top";
  }
  return request;
}

const std::string& AdmobAdsSystem::PhaseUnit(const PhasesAdId& units, AdLogContext context) {
  // Read once, so that the phase in the log is the one the unit is chosen by. Without a phase the
  // log line is empty and ForPhase gets the empty optional.
  const std::optional<AdPhase> phase = host->CurrentAdPhase();
  Log(phase ? ToString(*phase) : "", context);
  return units.ForPhase(phase);
}

// --- Request scheduler ---------------------------------------------------------------------

void AdmobAdsSystem::Update() {
  if (!m_isSDKInitialized || !host) return;
  // Runs before the due checks, which refuse while m_currentRequest is set; a load that never
  // answers would otherwise hold up the other formats.
  DropStaleRequest();
  const float now = engine::Time::time();
  // An empty optional does not equal NO_ADS, so requests go on while there is no phase. NO_ADS
  // itself stops interstitials and app-open adverts below, while the two rewarded formats keep
  // loading.
  const bool noAds = host->CurrentAdPhase() == AdPhase::NO_ADS;
  // The limit is strict: with an interval of 30 and a request at 100, the format is due after 130,
  // not at 130. m_currentRequest is read afresh at each call, so a request recorded by one line
  // below holds back the lines after it; their order is therefore the priority.
  auto due = [&](AdFormat f) {
    return !m_currentRequest && IsUsingAdFormat(f) && now - slot(f).lastRequested > RequestInterval(f) &&
           !slot(f).showing;
  };
  if (!noAds && due(AdFormat::INTERSTITIAL) && !CanShow(AdFormat::INTERSTITIAL)) Request(AdFormat::INTERSTITIAL);
  // Uses IsAppOpenAdLoaded and not CanShow, so an advert that has grown too old is replaced even
  // though the SDK would still show it.
  if (!noAds && due(AdFormat::APP_OPEN_AD) && !IsAppOpenAdLoaded()) Request(AdFormat::APP_OPEN_AD);
  if (due(AdFormat::REWARDED) && !CanShow(AdFormat::REWARDED)) Request(AdFormat::REWARDED);
  if (due(AdFormat::REWARDED_INTERSTITIAL) && !CanShow(AdFormat::REWARDED_INTERSTITIAL))
    Request(AdFormat::REWARDED_INTERSTITIAL);
}

void AdmobAdsSystem::DropStaleRequest() {
  // Empty when no load has been waiting too long, which is the usual case. Otherwise it names the
  // format that was given up on.
  const std::optional<AdFormat> stale = TakeStaleRequest();
  if (!stale) return;
  const AdFormat format = *stale;
  if (format == AdFormat::BANNER) {
    // The view that never answered goes; a banner still wanted is asked for anew.
    ResetBanner();
    if (m_currentBanner != BannerType::NONE) RequestBanner();
    return;
  }
  // A late answer of the dropped load is ignored; the format is asked again after its interval,
  // so that the others get their turn meanwhile.
  ++slot(format).request;
  slot(format).lastRequested = engine::Time::time();
}

void AdmobAdsSystem::AllowNextRequestNow(AdFormat format) {
  // The scheduler asks for more than the interval, so going back by exactly the interval would not
  // do. At 100 with an interval of 30 this gives 69.999, and the elapsed 30.001 passes.
  slot(format).lastRequested = engine::Time::time() - RequestInterval(format) - 1e-3f;
}

void AdmobAdsSystem::Request(AdFormat format) {
  const FormatTexts& t = TextsOf(format);
  const AdLogContext context = ContextOf(format);
  // The first refusal that applies wins, so the order decides what is logged. A null text switches
  // its check off: app-open requests are not tested for a ready network, nor the rewarded formats
  // for an advert already loaded.
  const char* refusal = t.notReady && !m_isSDKInitialized ? t.notReady
                        : !IsUsingAdFormat(format)        ? t.notUsed
                        : t.loaded && (format == AdFormat::APP_OPEN_AD ? IsAppOpenAdLoaded() : CanShow(format))
                            ? t.loaded
                        : m_currentRequest ? t.outstanding
                                           : nullptr;
  if (refusal) {
    Log(refusal, context);
    return;
  }
  Log(t.requesting, context);
  FullScreen& s = slot(format);
  s.lastRequested = engine::Time::time();
  // Whatever is left in the slot, such as a shown or outdated advert, is destroyed explicitly
  // before the slot lets go of its pointer.
  if (s.ad) s.ad->Destroy();
  s.ad.reset();
  // The new number outdates the answers of earlier loads: after this becomes 4, an answer carrying
  // 3 is turned away in OnFullScreenLoaded.
  const unsigned request = ++s.request;
  // The advert's type is left open so that one closure fits the Load calls of the different
  // formats; OnFullScreenLoaded takes the type from it. Format and number are copied because the
  // answer comes after this method has returned.
  auto answer = [self = self_, format, request](auto ad, std::optional<units::AdError> error) {
    OnMainThread(self,
                 [format, request, ad, error](AdmobAdsSystem& a) { a.OnFullScreenLoaded(format, request, ad, error); });
  };
  const units::AdRequest plain = RequestBuilder(false);
  switch (format) {
    case AdFormat::INTERSTITIAL:
      units::InterstitialAd::Load(PhaseUnit(m_interstitialID, context), plain, answer);
      break;
    case AdFormat::REWARDED: units::RewardedAd::Load(m_rewardedID, plain, answer); break;
    case AdFormat::REWARDED_INTERSTITIAL:
      units::RewardedInterstitialAd::Load(m_rewardedInterstitialID, plain, answer);
      break;
    case AdFormat::APP_OPEN_AD:
      units::AppOpenAd::Load(m_appOpenAdID,
                             host->Configuration().m_appOpenAdOrientation == ScreenOrientation::Portrait
                                 ? units::ScreenOrientation::Portrait
                                 : units::ScreenOrientation::Landscape,
                             plain, answer);
      break;
    // Banners are loaded through LoadBannerAd. Leaving here skips MarkRequested, as no load was
    // started.
    case AdFormat::BANNER: return;
  }
  MarkRequested(format);
}

template <class Ad>
void AdmobAdsSystem::OnFullScreenLoaded(AdFormat format, unsigned request, std::shared_ptr<Ad> ad,
                                        std::optional<units::AdError> error) {
  FullScreen& s = slot(format);
  // Checked before ClearRequest, so a late answer cannot end the wait for a newer load. Its advert
  // has no slot to go to and is destroyed here.
  if (request != s.request) {  // given up on already
    if (ad) ad->Destroy();
    return;
  }
  // Done for a failure as well as a fill, ahead of the early return below.
  ClearRequest(format);
  const std::string prefix = TextsOf(format).prefix;
  const AdLogContext context = ContextOf(format);
  // The missing advert decides that the load failed, not the error, which may be absent too and
  // then leaves the message empty.
  if (!ad) {
    Log(prefix + "OnFailedToLoadEvent]: " + (error ? error->message : std::string()), context);
    events.OnAdStateChanged.Raise(format, false);
    Count(format, Metrics::AdMetric::NOFILL);
    return;
  }
  // Slot, callbacks and load time are in place before the events are raised, so a listener may
  // show the advert straight from its handler.
  s.ad = ad;
  AttachCallbacks(format, *ad);
  if (format == AdFormat::APP_OPEN_AD) m_appOpenAdLoadTime = utcNow();
  Log(prefix + "OnLoadedEvent]", context);
  events.OnAdStateChanged.Raise(format, true);
  switch (format) {
    case AdFormat::INTERSTITIAL: events.OnInterstitialLoaded.Raise(); break;
    case AdFormat::REWARDED: events.OnRewardedLoaded.Raise(); break;
    case AdFormat::REWARDED_INTERSTITIAL: events.OnRewardedInterstitialLoaded.Raise(); break;
    case AdFormat::APP_OPEN_AD: events.OnAppOpenAdLoaded.Raise(); break;
    case AdFormat::BANNER: break;
  }
  Count(format, Metrics::AdMetric::FILL);
}

// The closures hold the format and self, not the advert: a shared pointer to it in its own
// callbacks would make the advert keep itself alive.
void AdmobAdsSystem::AttachCallbacks(AdFormat format, units::FullScreenAd& ad) {
  const engine::Ref<AdmobAdsSystem> self = self_;
  // Turns a handler taking the format and the callback's arguments into an SDK callback. The
  // arguments are copied by value, since the handler may run after the SDK's own objects are gone.
  auto relay = [self, format](auto handler) {
    return [self, format, handler](auto... args) {
      OnMainThread(self, [format, handler, args...](AdmobAdsSystem& a) { (a.*handler)(format, args...); });
    };
  };
  ad.OnAdFullScreenContentOpened = relay(&AdmobAdsSystem::OnOpened);
  ad.OnAdFullScreenContentFailed = [self, format](const units::AdError& e) {
    OnMainThread(self, [format, e](AdmobAdsSystem& a) { a.OnFailedToShow(format, e); });
  };
  ad.OnAdImpressionRecorded = [self, format] {
    OnMainThread(self, [format](AdmobAdsSystem& a) {
      a.Log(std::string(TextsOf(format).prefix) + "OnDidRecordImpressionEvent]", ContextOf(format));
    });
  };
  ad.OnAdFullScreenContentClosed = relay(&AdmobAdsSystem::OnClosed);
  ad.OnAdClicked = relay(&AdmobAdsSystem::OnClicked);
  // Read now and kept as a copy, so a payment reported later needs no access to the advert, which
  // may have left its slot by then.
  const std::string adapterClass = ad.GetResponseInfo().mediationAdapterClassName;
  ad.OnAdPaid = [self, format, adapterClass](const units::AdValue& v) {
    OnMainThread(self, [format, v, adapterClass](AdmobAdsSystem& a) { a.OnPaid(format, v, adapterClass); });
  };
}

// --- Full-screen callbacks -----------------------------------------------------------------

void AdmobAdsSystem::OnOpened(AdFormat format) {
  Log(std::string(TextsOf(format).prefix) + "OnOpeningEvent]", ContextOf(format));
  if (format == AdFormat::APP_OPEN_AD) m_isShowingAppOpenAd = true;
  // The advert is still in its slot but is being used up, so listeners are told that the format is
  // no longer available.
  events.OnAdStateChanged.Raise(format, false);
}

void AdmobAdsSystem::OnFailedToShow(AdFormat format, const units::AdError& error) {
  Log(std::string(TextsOf(format).prefix) + "OnFailedToShowEvent]: " + error.message, ContextOf(format));
  // Ends the show as far as the scheduler is concerned. m_isShowingAppOpenAd needs no change,
  // because only OnOpened sets it.
  slot(format).showing = false;
}

void AdmobAdsSystem::OnRewardEarned(AdFormat format) {
  Log(std::string(TextsOf(format).prefix) + "OnUserEarnedRewardEvent]", ContextOf(format));
  slot(format).showing = false;
  // The event does not say which format it came from; rewarded and rewarded interstitial adverts
  // raise the same one.
  events.OnRewardEarned.Raise();
}

void AdmobAdsSystem::OnClosed(AdFormat format) {
  Log(std::string(TextsOf(format).prefix) + "OnClosedEvent]", ContextOf(format));
  FullScreen& s = slot(format);
  if (format == AdFormat::APP_OPEN_AD) {
    // Raised while m_isShowingAppOpenAd is still set, so a listener that calls ShowAppOpenAd from
    // here is refused and cannot start a second show during the clean-up.
    events.OnAppOpenAdClosed.Raise();
    if (s.ad) s.ad->Destroy();
    s.ad.reset();
    m_isShowingAppOpenAd = false;
  } else {
    // Rewarded adverts restart the wait for interstitials as well, app-open adverts do not. If a
    // rewarded advert closes at 100 with an interval of 30, interstitials are held back until
    // after 130. The time is set before the event so that its listeners already see the new wait.
    m_lastTimeFullScreenAdShown = engine::Time::time();
    if (format == AdFormat::INTERSTITIAL) events.OnInterstitialClosed.Raise();
  }
  s.showing = false;
  // Together with the cleared showing flag this lets Update ask for a replacement without waiting
  // out the rest of the interval.
  AllowNextRequestNow(format);
}

void AdmobAdsSystem::OnClicked(AdFormat format) {
  Log(std::string(TextsOf(format).prefix) + "OnClickedEvent]", ContextOf(format));
  // A click tends to take the player out of the app. The flag makes ShowAppOpenAd refuse once, so
  // the return from the advertiser's page is not met by another advert.
  m_appPausedInternally = true;
  switch (format) {
    case AdFormat::INTERSTITIAL: events.OnInterstitialClicked.Raise(); break;
    case AdFormat::REWARDED: events.OnRewardedClicked.Raise(); break;
    case AdFormat::REWARDED_INTERSTITIAL: events.OnRewardedInterstitialClicked.Raise(); break;
    case AdFormat::APP_OPEN_AD: events.OnAppOpenAdClicked.Raise(); break;
    case AdFormat::BANNER: events.OnBannerClicked.Raise(); break;
  }
}

void AdmobAdsSystem::OnPaid(AdFormat format, const units::AdValue& value, const std::string& adapterClass) {
  Log(std::string(format == AdFormat::BANNER ? "[Banner." : TextsOf(format).prefix) + "OnPaidEvent]",
      ContextOf(format));
  events.OnPaidEvent.Raise(ToAdValue(value), adapterClass);
}

// --- Showing -------------------------------------------------------------------------------

bool AdmobAdsSystem::WillInterstitialBeShown() const {
  // Must stay in step with the refusals in ShowInterstitialAd, so that the answer given here
  // matches what a show would do. Here "more than the interval" allows, there "at most the
  // interval" refuses.
  return m_isSDKInitialized && IsUsingAdFormat(AdFormat::INTERSTITIAL) &&
         engine::Time::time() - m_lastTimeFullScreenAdShown > host->TimeBetweenFullScreenAdShow() &&
         CanShow(AdFormat::INTERSTITIAL);
}

void AdmobAdsSystem::ShowInterstitialAd() {
  const AdLogContext context = AdLogContext::INTERSTITIAL;
  if (!m_isSDKInitialized) return Log("Admob SDK not initialized. Show interstitial cancelled", context);
  if (!IsUsingAdFormat(AdFormat::INTERSTITIAL))
    return Log("Interstitial is not enabled. Show interstitial cancelled", context);
  if (engine::Time::time() - m_lastTimeFullScreenAdShown <= host->TimeBetweenFullScreenAdShow())
    return Log("Max interstitial interval has not been reached. Show interstitial cancelled", context);
  if (!CanShow(AdFormat::INTERSTITIAL)) return Log("Interstitial not loaded. Show interstitial cancelled", context);
  // A full-screen advert can pause the app, and the return would reach ShowAppOpenAd through
  // OnApplicationPause; the flag stops that.
  m_appPausedInternally = true;
  Log("Interstitial is loaded -> Showing interstitial...", context);
  FullScreen& s = slot(AdFormat::INTERSTITIAL);
  // Set before Show, so that a callback ending the show cannot be overwritten by it. While it is
  // set, the scheduler leaves this format alone.
  s.showing = true;
  // The slot keeps the common base type. The cast relies on Request filling this slot from
  // InterstitialAd::Load and nothing else.
  std::static_pointer_cast<units::InterstitialAd>(s.ad)->Show();
}

// Unlike interstitials, this has no minimum time since the last full-screen advert: the player may
// ask for a reward at any moment.
void AdmobAdsSystem::ShowRewarded() {
  const AdLogContext context = AdLogContext::REWARDED;
  if (!m_isSDKInitialized) return Log("Admob SDK not initialized. Show rewarded ad cancelled", context);
  if (!IsUsingAdFormat(AdFormat::REWARDED))
    return Log("Rewarded ad is not enabled. Show rewarded ad cancelled", context);
  if (!CanShow(AdFormat::REWARDED)) return Log("Rewarded ad not loaded. Show rewarded ad cancelled", context);
  m_appPausedInternally = true;
  Log("Rewarded ad is loaded -> Showing rewarded ad...", context);
  FullScreen& s = slot(AdFormat::REWARDED);
  s.showing = true;
  // The reward's own type and amount are ignored; listeners learn only that one was earned, and
  // must decide themselves what to give.
  std::static_pointer_cast<units::RewardedAd>(s.ad)->Show([self = self_](units::Reward) {
    OnMainThread(self, [](AdmobAdsSystem& a) { a.OnRewardEarned(AdFormat::REWARDED); });
  });
}

void AdmobAdsSystem::ShowRewardedInterstitial() {
  const AdLogContext context = AdLogContext::REWARDED_INTERSTITIAL;
  if (!m_isSDKInitialized) return Log("Admob SDK not initialized. Show rewarded interstitial ad cancelled", context);
  if (!IsUsingAdFormat(AdFormat::REWARDED_INTERSTITIAL))
    return Log("Rewarded Interstitial ad is not enabled. Show rewarded interstitialad cancelled", context);
  if (!CanShow(AdFormat::REWARDED_INTERSTITIAL))
    return Log("Rewarded Interstitial ad not loaded. Show rewarded interstitial ad cancelled", context);
  m_appPausedInternally = true;
  Log("Rewarded Interstitial ad is loaded -> Showing rewarded interstitial ad...", context);
  FullScreen& s = slot(AdFormat::REWARDED_INTERSTITIAL);
  s.showing = true;
  // Reports through the same handler as ShowRewarded, with the format telling the two apart in the
  // log and the slot.
  std::static_pointer_cast<units::RewardedInterstitialAd>(s.ad)->Show([self = self_](units::Reward) {
    OnMainThread(self, [](AdmobAdsSystem& a) { a.OnRewardEarned(AdFormat::REWARDED_INTERSTITIAL); });
  });
}

bool AdmobAdsSystem::IsAppOpenAdLoaded() const {
  // Measured by the system clock, so hours the device spent asleep count too. An advert loaded at
  // 10:00 is good until just before 14:00; at 14:00 sharp it no longer counts as loaded.
  return CanShow(AdFormat::APP_OPEN_AD) && utcNow() - m_appOpenAdLoadTime < kAppOpenAdLifetime;
}

void AdmobAdsSystem::ShowAppOpenAd() {
  const AdLogContext context = AdLogContext::APP_OPEN_AD;
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD))
    return Log("AppOpenAd is not enabled. Show AppOpenAd cancelled", context);
  // Tested before the flag below, so a call made while an advert is on screen does not use that
  // flag up.
  if (m_isShowingAppOpenAd) return Log("AppOpenAd is already being shown. Show AppOpenAd cancelled", context);
  // The flag is good for one refusal. After an interstitial, the first return to the app ends here
  // and clears it; the next return may show an advert.
  if (m_appPausedInternally) {
    m_appPausedInternally = false;
    return Log("App paused internally/intentionally. Show AppOpenAd cancelled", context);
  }
  if (!IsAppOpenAdLoaded()) return Log("AppOpenAd ad not loaded. Show AppOpenAd cancelled", context);
  host->AppOpenAdShown();
  Log("AppOpenAd is loaded -> Showing AppOpenAd...", context);
  FullScreen& s = slot(AdFormat::APP_OPEN_AD);
  s.showing = true;
  std::static_pointer_cast<units::AppOpenAd>(s.ad)->Show();
}

void AdmobAdsSystem::OnApplicationPause(bool paused) {
  // Only the return to the app matters. If the format is not in use, the launch flag below is left
  // as it is.
  if (!IsUsingAdFormat(AdFormat::APP_OPEN_AD) || paused) return;
  // The flag starts out true, so the first resume reported is swallowed and no advert greets a
  // player who has just started the app.
  if (m_appJustLaunchedPause) {
    m_appJustLaunchedPause = false;
    return;
  }
  ShowAppOpenAd();
}

// --- Banner --------------------------------------------------------------------------------

float AdmobAdsSystem::GetBannerHeight() const {
  if (!IsUsingAdFormat(AdFormat::BANNER)) return 0;
  const bool adaptive = host->Configuration().m_admobBannerSize == AdmobBannerSize::ADAPTIVE;
  const float units = adaptive || AdsManager::IsTablet() ? 90.0f : 50.0f;
  const float share = units * (engine::Screen::dpi() / 160.0f) / static_cast<float>(engine::Screen::height());
  // An adaptive banner is capped: 90 units at 480 dpi are 270 pixels, which on a 1500 pixel screen
  // would be 0.18 and becomes 0.15.
  return adaptive ? std::min(share, 0.15f) : share;
}

void AdmobAdsSystem::LoadBannerAd() {
  const AdLogContext context = AdLogContext::BANNER;
  const std::string& unit = PhaseUnit(m_bannerID, context);
  const AdsConfiguration& c = host->Configuration();
  const units::AdSize size = c.m_admobBannerSize == AdmobBannerSize::ADAPTIVE
                                 ? units::AdSize::FullWidthAnchoredAdaptive()
                             : AdsManager::IsTablet() ? units::AdSize::Leaderboard()
                                                      : units::AdSize::Banner();
  m_bannerView =
      std::make_unique<units::BannerView>(unit, size, static_cast<units::AdPosition>(c.m_admobBannerPosition));
  // Handed to the load and payment callbacks, so that answers from a view since replaced or
  // dropped can be told apart.
  const unsigned load = ++m_bannerLoad;
  const engine::Ref<AdmobAdsSystem> self = self_;
  // The closure keeps the bare pointer and not a copy of the text, so pass string literals only.
  auto logOnly = [self](const char* line) {
    return [self, line] { OnMainThread(self, [line](AdmobAdsSystem& a) { a.Log(line, AdLogContext::BANNER); }); };
  };
  m_bannerView->OnBannerAdLoaded = [self, load] {
    OnMainThread(self, [load](AdmobAdsSystem& a) { a.OnBannerLoaded(load); });
  };
  m_bannerView->OnBannerAdLoadFailed = [self, load](const units::AdError& e) {
    OnMainThread(self, [load, e](AdmobAdsSystem& a) { a.OnBannerFailed(load, e); });
  };
  m_bannerView->OnAdImpressionRecorded = logOnly("[Banner.OnImpressionEvent]");
  m_bannerView->OnAdFullScreenContentOpened = logOnly("[Banner.OnOpenedEvent]");
  m_bannerView->OnAdFullScreenContentClosed = logOnly("[Banner.OnClosedEvent]");
  m_bannerView->OnAdClicked = [self] {
    OnMainThread(self, [](AdmobAdsSystem& a) {
      a.Log("[Banner.OnClickedEvent]", AdLogContext::BANNER);
      a.m_appPausedInternally = true;
      a.events.OnBannerClicked.Raise();
    });
  };
  m_bannerView->OnAdPaid = [self, load](const units::AdValue& v) {
    OnMainThread(self, [load, v](AdmobAdsSystem& a) {
      // The adapter name is read from the view when the payment arrives, so the view must still
      // exist and be the one that reported it.
      if (load == a.m_bannerLoad && a.m_bannerView)
        a.OnPaid(AdFormat::BANNER, v, a.m_bannerView->GetResponseInfo().mediationAdapterClassName);
    });
  };
  // Comes last: with the callbacks already attached, no answer can be missed.
  m_bannerView->LoadAd(RequestBuilder(m_currentBanner == BannerType::COLLAPSIBLE));
}

void AdmobAdsSystem::OnBannerLoaded(unsigned load) {
  if (load != m_bannerLoad) return;  // a view destroyed since
  // The fill is recorded first, because ShowLoadedBanner turns back while m_isBannerLoaded is
  // false.
  OnBannerFilled();
  // The player may have moved on while the banner loaded; one no longer wanted is not shown.
  if (m_currentBanner != BannerType::NONE && !m_isBannerShowing) ShowLoadedBanner();
}

void AdmobAdsSystem::ShowLoadedBanner() {
  const AdLogContext context = AdLogContext::BANNER;
  if (!IsUsingAdFormat(AdFormat::BANNER)) return Log("Not using banners. Show loaded banner cancelled", context);
  if (m_currentBanner == BannerType::NONE)
    return Log("Banner should not be shown. Show loaded banner cancelled", context);
  if (!m_isSDKInitialized) return Log("SDK not initialized. Show loaded banner cancelled", context);
  if (!m_isBannerSystemRunning) return Log("Banner system NOT running. Show loaded banner cancelled", context);
  if (!m_isBannerLoaded || !m_bannerView) return Log("Banner is NOT loaded...", context);
  Log("Banner is loaded -> Showing loaded banner...", context);
  m_bannerView->Show();
  m_isBannerShowing = true;
  ReserveBannerRows(true);
  events.OnBannerShown.Raise();
}

void AdmobAdsSystem::OnBannerFailed(unsigned load, const units::AdError& error) {
  if (load != m_bannerLoad) return;
  OnBannerNoFill(error.message);
}

void AdmobAdsSystem::DropBannerAd() {
  // Outdates answers of the old view that are still on their way to the main thread: load 5 no
  // longer matches once the number is 6.
  ++m_bannerLoad;
  m_bannerView.reset();
  ReserveBannerRows(false);
}

void AdmobAdsSystem::ReserveBannerRows(bool on) {
  // Switching off, or having no view, gives the whole screen back to the game.
  if (!on || !m_bannerView) return engine::Screen::SetReservedInsets(0, 0);
  // The real height from the view, unlike the estimate of GetBannerHeight.
  const float rows = m_bannerView->GetHeightInPixels();
  // A banner in the middle of the screen covers the game; there are no rows to keep for it.
  const AdmobBannerPosition p = host->Configuration().m_admobBannerPosition;
  if (p == AdmobBannerPosition::Center) return;
  // Top comes first, then bottom: a 100 pixel banner at TopLeft reserves (100, 0), at Bottom (0,
  // 100).
  engine::Screen::SetReservedInsets(AtTop(p) ? rows : 0, AtTop(p) ? 0 : rows);
}

// --- Consent -------------------------------------------------------------------------------

void AdmobAdsSystem::DropConsentForm(const char* what, const units::FormError& error) {
  // With the form gone, the next ShowConsentForm loads a new one and does not retry the one that
  // failed.
  _consentForm.reset();
  Log(std::string("Error ") + what + " consent form. Error code: " + std::to_string(error.code) +
          ". Error msg:" + error.message,
      AdLogContext::GENERAL);
}

void AdmobAdsSystem::ShowConsentForm() {
  // Uses a form kept from an earlier load, if there is one; otherwise it is shown as soon as it
  // has loaded.
  if (_consentForm) return ShowForcedConsentForm();
  units::ConsentForm::Load([self = self_](std::shared_ptr<units::ConsentForm> form, std::optional<units::FormError> e) {
    OnMainThread(self, [form, e](AdmobAdsSystem& a) {
      if (!form) return a.DropConsentForm("loading", e.value_or(units::FormError{}));
      a.Log("Consent form loaded", AdLogContext::GENERAL);
      a._consentForm = form;
      a.ShowForcedConsentForm();
    });
  });
}

void AdmobAdsSystem::ShowForcedConsentForm() {
  // Needs _consentForm to be set; both callers see to that.
  _consentForm->Show([self = self_](std::optional<units::FormError> e) {
    OnMainThread(self, [e](AdmobAdsSystem& a) { a.OnConsentShown(e, true); });
  });
}

void AdmobAdsSystem::LoadConsentForm() {
  units::ConsentForm::Load([self = self_](std::shared_ptr<units::ConsentForm> form, std::optional<units::FormError> e) {
    OnMainThread(self, [form, e](AdmobAdsSystem& a) {
      if (!form) return a.DropConsentForm("loading", e.value_or(units::FormError{}));
      a.Log("Consent form loaded", AdLogContext::GENERAL);
      a._consentForm = form;
      const units::ConsentStatus status = units::ConsentInformation::GetConsentStatus();
      // Loading and showing form a loop: a successful show leads back here through OnConsentShown,
      // and the status is asked again. A status that is still Required shows the form once more.
      if (status == units::ConsentStatus::Required) {
        a.Log("Consent required. Showing consent form...", AdLogContext::GENERAL);
        form->Show([self = a.self_](std::optional<units::FormError> shown) {
          OnMainThread(self, [shown](AdmobAdsSystem& b) { b.OnConsentShown(shown, false); });
        });
      } else {
        a.Log("Consent: " + units::ToString(status), AdLogContext::GENERAL);
        if (status == units::ConsentStatus::Obtained) {
          a._isConsentFormModificationReady = true;
          a.events.OnConsentFormModificationReady.Raise();
        }
      }
      if (!a.m_isSDKInitialized) a.Initialize();
    });
  });
}

void AdmobAdsSystem::OnConsentShown(std::optional<units::FormError> error, bool forced) {
  if (error) return DropConsentForm("showing", *error);
  if (!forced) {
    _isConsentFormModificationReady = true;
    events.OnConsentFormModificationReady.Raise();
  }
  // The form has been used, so a fresh one is loaded for the next time the player wants to change
  // their choice.
  LoadConsentForm();
}

void AdmobAdsSystem::OnDestroy() {
  // The slots may share their adverts with closures still waiting, so the adverts are destroyed
  // explicitly and not left to the last pointer.
  for (FullScreen& s : m_fullScreen)
    if (s.ad) s.ad->Destroy();
  if (m_bannerView) ResetBanner();
}

}  // namespace Quillborn
