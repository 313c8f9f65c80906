/*
 * Runs advertising for a session: it waits for the remote settings, picks one network from the
 * country and the stored ANR history, and passes the game's requests on to that network's adapter.
 * StartUp fixes the order: settings, network, ids, subscriptions, phase clock, SDK. Adapter events
 * are raised again as the manager's own, so listeners need not know the network. On AdMob the
 * stored play time moves the user from no ads through the high and medium tiers to the normal one.
 * m_currentBanner holds the banner the game wants, so it can be asked for again once showing
 * becomes possible.
 */
#include "ads/ads_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "ads/ads_debugger.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/data/data_file.h"
#include "engine/prefs/player_prefs.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/remote_config_manager.h"
#include "services/system_control_qbn.h"

namespace Quillborn {

namespace {

// Blank text returns early, so past that point a last non-space character is certain to exist. For
// " ab " first is 1 and the last is 2, which gives a length of 2.
std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

PhasesAdId Trimmed(const PhasesAdId& ids) {
  return {Trimmed(ids.m_highCPM), Trimmed(ids.m_mediumCPM), Trimmed(ids.m_normalCPM)};
}

// Numbers in log lines as the designers read them: 1.9 rather than 1.900000.
std::string Number(double value) {
  // A stream's default format keeps six significant digits and drops trailing zeros, so large
  // values turn to exponent form: 1234567 prints as 1.23457e+06.
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// --- the remote settings -----------------------------------------------------------------------

void AdsManager::RemoteConfigStructure::RemoveNegatives() {
  // A negative length would put a phase's end before the previous one, and InitPhaseClock relies
  // on ends that do not decrease. ActionWithANR is left out because it selects an action;
  // SelectAdNetwork treats an unknown value as carrying on normally.
  for (int* field : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &RAM_Limit_GB, &LowEndTimeNoAds, &LowEndTimeHighCPM,
                     &LowEndTimeMediumCPM})
    if (*field < 0) *field = 0;
}

// Gives a usable structure for any input. Absent text yields the defaults without a message, since
// StartUp logs that case itself.
AdsManager::RemoteConfigStructure AdsManager::RemoteConfigStructure::Parse(const std::optional<std::string>& text) {
  RemoteConfigStructure s;
  if (!text) return s;
  const std::string name = std::string("remote value \"") + REMOTE_CONFIG_JSON_NAME + "\"";
  // The false argument turns exceptions off, so malformed text comes back as a discarded value to
  // test for.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  // An array or a bare number is valid JSON but has no named fields, so it is refused as well.
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error(name + " is not a JSON object; the default advertising settings are used");
    return s;
  }
  const engine::DataFile file(std::move(json), name);
  // Has is asked first, so a remote object may name just some of the fields and the rest keep
  // their defaults.
  for (auto [field, value] :
       {std::pair{"TimeNoAds", &s.TimeNoAds}, std::pair{"TimeHighCPM", &s.TimeHighCPM},
        std::pair{"TimeMediumCPM", &s.TimeMediumCPM}, std::pair{"RAM_Limit_GB", &s.RAM_Limit_GB},
        std::pair{"LowEndTimeNoAds", &s.LowEndTimeNoAds}, std::pair{"LowEndTimeHighCPM", &s.LowEndTimeHighCPM},
        std::pair{"LowEndTimeMediumCPM", &s.LowEndTimeMediumCPM}, std::pair{"ActionWithANR", &s.ActionWithANR}})
    if (file.Has(field)) *value = file.Int(field, *value);
  if (file.Has("TimeBetweenFullScreenAds"))
    s.TimeBetweenFullScreenAds = file.Float("TimeBetweenFullScreenAds", s.TimeBetweenFullScreenAds);
  return s;
}

// --- the device ---------------------------------------------------------------------------------

void AdsManager::SetDeviceCountry(std::string code) { deviceCountry_ = std::move(code); }

// A code set through SetDeviceCountry wins. Otherwise the part after the first separator of the
// system language is used: "en-US" gives "US", while "en" and "en-" give nothing.
std::optional<std::string> AdsManager::DeviceCountry() {
  if (!deviceCountry_.empty()) return deviceCountry_;
  const std::string& language = engine::Application::systemLanguage;
  const size_t dash = language.find_first_of("-_");
  if (dash == std::string::npos || dash + 1 >= language.size()) return std::nullopt;
  return language.substr(dash + 1);
}

bool AdsManager::IsTablet() {
  return IsTablet(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

// Needs both a squat shape and a large diagonal. 2560 by 1600 at 320 dpi has a ratio of 1.6 and
// measures 8 by 5 inches, about 9.4 across, so it is a tablet; 2400 by 1080 fails on its ratio of
// 2.22 at any density.
bool AdsManager::IsTablet(int widthPx, int heightPx, float dpi) {
  const float w = static_cast<float>(widthPx), h = static_cast<float>(heightPx);
  const float longSide = std::max(w, h), shortSide = std::min(w, h);
  // Guards the divisions below: an unknown size or density counts as not a tablet.
  if (shortSide <= 0 || dpi <= 0) return false;
  return longSide / shortSide < 2.0f && std::hypot(w / dpi, h / dpi) > 6.5f;
}

// --- life ---------------------------------------------------------------------------------------

void AdsManager::Awake() {
  // Start tests this flag too, so a duplicate subscribes to nothing and starts no routine even if
  // it still exists by then.
  primary_ = Instance() == this;
  if (!primary_) engine::Destroy(this);
}

void AdsManager::Start() {
  if (!primary_) return;
  engine::Application::lowMemory.Subscribe(this, &AdsManager::OnLowMemory);
  if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
    remote->OnOpeningOutsidePage.Subscribe(this, &AdsManager::SetAppPausedInternally);
  StartRoutine(StartUp());
}

void AdsManager::OnDisable() { adapterConnections_.clear(); }

void AdsManager::OnDestroy() {
  // OnDisable may have emptied the list already; clearing it again does nothing.
  adapterConnections_.clear();
  engine::Application::lowMemory.UnsubscribeAll(this);
}

// A missing manager counts as not ready, so StartUp goes on polling until one exists and reports
// ready.
bool AdsManager::IsRemoteReady() const {
  const FirebaseManager* firebase = FirebaseManager::Instance();
  return firebase && firebase->isRemoteReady();
}

// Spread over many frames, so the game may call the operations below before a network exists. They
// test for a null adapter, and ShowBanner notes its wish, which OnAdapterSDKInitialized takes up
// later.
engine::Routine AdsManager::StartUp() {
  // The overlay comes first so that it catches the lines that follow. The wait gives its Start
  // time to run, which erases the log as it prints the heading.
  if (settings.m_enableDebugger || debuggerSwitch_) {
    CreateDebugger();
    co_await engine::WaitForEndOfFrame();
  }
  // The network choice reads the watchdog's stored count, which it loads when it starts.
  gameObject()->AddComponent<SystemControlQBN>();
  co_await engine::NextFrame();
  Log("Checking Firebase availability", AdLogContext::GENERAL, true);
  while (!IsRemoteReady()) co_await engine::WaitSeconds(kRemoteCheckInterval);

  // A value the remote configuration refused has been named there already.
  const RemoteConfigManager* remote = RemoteConfigManager::Instance();
  const std::optional<std::string> remoteSettings = remote ? remote->GetString(REMOTE_CONFIG_JSON_NAME) : std::nullopt;
  if (!remoteSettings) Log("No usable AdSettings in the remote configuration: the defaults stand");
  adsInfo_ = RemoteConfigStructure::Parse(remoteSettings);
  adsInfo_.RemoveNegatives();

  SelectAdNetwork();
  // No adapter results when the ANR history rules ads out, when attachAdapter is unset or when it
  // returns null. The operations then do nothing for the rest of the session.
  if (!m_adsSystem) {
    Log("AdsSystem could not be created, Ads will not be shown this session");
    co_return;
  }
  co_await engine::WaitForEndOfFrame();
  // Ids and subscriptions must be in place before Initialize below. An initialization event raised
  // before the subscription would be missed, and with it the waiting banner.
  SetAdIds();
  SubscribeToAdapter();

  const float memoryGB = static_cast<float>(engine::Application::systemMemoryMB) / 1024.0f;
  Log("Device memory: " + Number(memoryGB) + " GB");
  if (m_locationInfo.region() == Region::NON_RUSSIA) {
    // Both sets of lengths are cleared because the device class is decided further down. With the
    // three ends at 0, InitPhaseClock finds them all reached for a new user and starts at
    // NORMAL_CPM.
    if (settings.m_avoidNoAdsPhaseForTest) {
      adsInfo_.TimeNoAds = adsInfo_.TimeHighCPM = adsInfo_.TimeMediumCPM = 0;
      adsInfo_.LowEndTimeNoAds = adsInfo_.LowEndTimeHighCPM = adsInfo_.LowEndTimeMediumCPM = 0;
      adsInfo_.TimeBetweenFullScreenAds = 1;
    }
    Log("AdsInfo retrieved", AdLogContext::GENERAL, true);
    // Strictly below: with a limit of 4, a device reporting 3800 MB has about 3.71 GB and is
    // low-end, while 4096 MB is not. A limit of 0 makes no device low-end. PhaseEnds depends on
    // this flag, so it is set before the clock starts.
    m_isLowMemoryDevice = memoryGB < static_cast<float>(adsInfo_.RAM_Limit_GB);
    const RemoteConfigStructure& a = adsInfo_;
    Log("Time between fullscreen ads: " + Number(a.TimeBetweenFullScreenAds), AdLogContext::GENERAL, true);
    Log(std::string(m_isLowMemoryDevice ? "Low" : "High") + "-end device (Limit: " + std::to_string(a.RAM_Limit_GB) +
            "GB)",
        AdLogContext::GENERAL, true);
    Log("NoAds time. high-end: " + std::to_string(a.TimeNoAds) + ". low-end: " + std::to_string(a.LowEndTimeNoAds),
        AdLogContext::GENERAL, true);
    Log("HighCPM time. high-end: " + std::to_string(a.TimeHighCPM) +
            ". low-end: " + std::to_string(a.LowEndTimeHighCPM),
        AdLogContext::GENERAL, true);
    Log("MediumCPM time. high-end: " + std::to_string(a.TimeMediumCPM) +
            ". low-end: " + std::to_string(a.LowEndTimeMediumCPM),
        AdLogContext::GENERAL, true);
    // Runs before Initialize, so the phase is known by the time the SDK can ask for ads. LevelPlay
    // gets no phase clock, even when the ANR history chose it.
    if (m_adsSystem->NetworkName() == AdNetwork::ADMOB) InitPhaseClock();
  }
  if (!m_adsSystem->IsSDKInitialized()) m_adsSystem->Initialize();
}

// --- choosing the network -----------------------------------------------------------------------

void AdsManager::DetectRegion() {
  const std::optional<std::string> code = DeviceCountry();
  engine::Log::Info("Locale country code: " + code.value_or(""));
  m_locationInfo = Quillborn::LocationInfo(code);
  Log("Country: " + code.value_or("UNKNOWN") + ", Region: " + ToString(m_locationInfo.region()));
  // During start-up, listeners run before the adapter is attached, so GetSelectedAdNetwork still
  // answers nothing here.
  OnRegionDetected.Raise(m_locationInfo.region());
}

void AdsManager::SelectAdNetwork() {
  DetectRegion();
  // The region makes the first choice, and the ANR history below may override it.
  std::optional<AdNetwork> network =
      m_locationInfo.region() == Region::RUSSIA ? AdNetwork::LEVELPLAY : AdNetwork::ADMOB;
  const SystemControlQBN* watchdog = SystemControlQBN::Instance();
  if (watchdog && watchdog->HadANR()) {
    if (adsInfo_.ActionWithANR == static_cast<int>(ActionsWithANR::NOADS)) {
      Log("User experienced ANRs before, Ads will be disabled");
      settings.m_useBanner = settings.m_useInterstitial = settings.m_useRewarded = false;
      settings.m_useRewardedInterstitial = settings.m_useAppOpenAd = false;
      // No adapter is attached yet, so what this does is clear the remembered banner wish.
      if (m_currentBanner != BannerType::NONE) DestroyBanner();
      // With no network the adapter is not attached, m_adsSystem stays null and StartUp ends
      // early.
      network.reset();
    } else if (adsInfo_.ActionWithANR == static_cast<int>(ActionsWithANR::CHANGE_TO_LEVELPLAY)) {
      Log("User experienced ANRs before, Ads will be served by LevelPlay");
      network = AdNetwork::LEVELPLAY;
    } else {
      Log("User experienced ANRs before, but Ads will continue normally");
    }
  }
  if (network && attachAdapter) m_adsSystem = attachAdapter(*gameObject(), *network);
  if (m_adsSystem) m_adsSystem->host = this;
  // Set even when no network was chosen; the event then carries an empty value, so listeners can
  // tell a decision for no ads from one still pending. The ids are filled after this, in SetAdIds.
  m_isAdNetworkSelected = true;
  OnAdNetworkSelected.Raise(GetSelectedAdNetwork());
}

// Needs an attached adapter, which StartUp has checked. Just the chosen network's ids are filled
// in.
void AdsManager::SetAdIds() {
  if (m_adsSystem->NetworkName() == AdNetwork::LEVELPLAY) {
    m_levelPlayAppKey = Trimmed(settings.m_androidLevelPlayAppKey);
    return;
  }
  const AdmobPlacementIds& given = settings.m_admobIdsAndroid;
  admobIds_ = {Trimmed(given.m_banner), Trimmed(given.m_interstitial), Trimmed(given.m_rewarded),
               Trimmed(given.m_rewardedInterstitial), Trimmed(given.m_appOpenAd)};
}

void AdsManager::SubscribeToAdapter() {
  AdsSystemEvents& e = m_adsSystem->events;
  auto& c = adapterConnections_;
  // Forwards the arguments unchanged and keeps the connection in the list. The target is captured
  // by reference, so it has to outlive that connection.
  auto relay = [this, &c](auto& from, auto& to) {
    c.emplace_back(from.Subscribe(this, [&to](auto&&... args) { to.Raise(args...); }));
  };
  c.emplace_back(
      e.OnLogSent.Subscribe(this, [this](const std::string& text, AdLogContext context) { Log(text, context); }));
  c.emplace_back(e.OnSDKInitialized.Subscribe(this, &AdsManager::OnAdapterSDKInitialized));
  c.emplace_back(e.OnRewardEarned.Subscribe(this, &AdsManager::OnAdapterRewardEarned));
  relay(e.OnAdStateChanged, OnAdStateChanged);
  relay(e.OnMetricsUpdated, OnMetricsUpdated);
  const bool admob = m_adsSystem->NetworkName() == AdNetwork::ADMOB;
  // The networks report ad revenue through different events, so one of the two is wired up.
  if (admob) {
    relay(e.OnPaidEvent, OnPaidEvent_Admob);
  } else {
    relay(e.OnImpressionDataReady, OnPaidEvent_LevelPlay);
  }
  // The events without arguments: the adapter's, the manager's, and whether only AdMob has it.
  using Signal = engine::Event<>;
  static const struct {
    Signal AdsSystemEvents::*from;
    Signal* to;
    bool admobOnly;
  } kRelays[] = {
      {&AdsSystemEvents::OnBannerLoaded, &OnBannerLoaded, false},
      {&AdsSystemEvents::OnBannerFailedToLoad, &OnBannerFailedToLoad, false},
      {&AdsSystemEvents::OnBannerShown, &OnBannerShown, false},
      {&AdsSystemEvents::OnBannerClicked, &OnBannerClicked, false},
      {&AdsSystemEvents::OnInterstitialLoaded, &OnInterstitialLoaded, false},
      {&AdsSystemEvents::OnInterstitialClosed, &OnInterstitialClosed, false},
      {&AdsSystemEvents::OnInterstitialClicked, &OnInterstitialClicked, false},
      {&AdsSystemEvents::OnRewardedLoaded, &OnRewardedLoaded, false},
      {&AdsSystemEvents::OnRewardedClicked, &OnRewardedClicked, false},
      {&AdsSystemEvents::OnConsentFormModificationReady, &OnConsentFormModificationReady, true},
      {&AdsSystemEvents::OnRewardedInterstitialLoaded, &OnRewardedInterstitialLoaded, true},
      {&AdsSystemEvents::OnRewardedInterstitialClicked, &OnRewardedInterstitialClicked, true},
      {&AdsSystemEvents::OnAppOpenAdLoaded, &OnAppOpenAdLoaded, true},
      {&AdsSystemEvents::OnAppOpenAdClosed, &OnAppOpenAdClosed, true},
      {&AdsSystemEvents::OnAppOpenAdClicked, &OnAppOpenAdClicked, true},
  };
  // from is a pointer to member, applied here to this adapter's events. AdMob gets all fifteen
  // rows and LevelPlay the nine not marked admobOnly.
  for (const auto& r : kRelays)
    if (admob || !r.admobOnly) relay(e.*(r.from), *r.to);
}

void AdsManager::OnAdapterSDKInitialized() {
  OnSDKInitialized.Raise();
  // Asks for the banner wished for before the SDK was ready. Listeners have run by now, so a
  // banner they requested or hid is already taken into account, and ShowBanner still applies the
  // phase check.
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

void AdsManager::OnAdapterRewardEarned() {
  // A callback replaces the event instead of adding to it. It stays set until a later show call
  // overwrites or clears it.
  if (m_rewardedCallback) {
    m_rewardedCallback();
  } else {
    OnRewardEarned.Raise();
  }
}

// --- the ad phase clock -------------------------------------------------------------------------

std::array<long long, 3> AdsManager::PhaseEnds() const {
  const long long n = adsInfo_.GetTimeNoAds(m_isLowMemoryDevice);
  const long long h = adsInfo_.GetTimeHighCPM(m_isLowMemoryDevice);
  const long long m = adsInfo_.GetTimeMediumCPM(m_isLowMemoryDevice);
  // Turns lengths into running ends: 600, 1200 and 1800 seconds give 600, 1800 and 3600.
  return {n, n + h, n + h + m};  // in 64 bits: the remote times may be as large as an int holds
}

// The run stays in a phase while the played time is below its end and leaves it on reaching it.
void AdsManager::InitPhaseClock() {
  m_lastStoredTime = engine::PlayerPrefs::GetInt(PLAYED_TIME_PPKEY, 0);
  const std::array<long long, 3> ends = PhaseEnds();
  // The ends do not decrease, so the number already reached is the phase's index. With ends of
  // 600, 1800 and 3600 and 2000 seconds played, two are reached and the phase is MEDIUM_CPM.
  // AdPhase must therefore keep its order, counting from 0.
  const auto reached =
      std::count_if(ends.begin(), ends.end(), [this](long long end) { return m_lastStoredTime >= end; });
  m_currentAdPhase = static_cast<AdPhase>(reached);
  // The normal tier is the last one, so from there on play time needs no counting.
  if (m_currentAdPhase != AdPhase::NORMAL_CPM) StartRoutine(PhaseRoutine());
}

// One step at most per tick, so from no ads the last tier takes three ticks even when the paid
// tiers last no time.
engine::Routine AdsManager::PhaseRoutine() {
  // Indexed by the phase being left: entry 0 announces the high tier on leaving the no-ads phase.
  static constexpr const char* kStarted[] = {"HighCPM phase started", "MediumCPM phase started",
                                             "NormalCPM phase started"};
  while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
    // Time is added after the wait, so quitting in the middle of a step loses at most that step.
    co_await engine::WaitSeconds(kPhaseStep);
    constexpr int kStep = static_cast<int>(kPhaseStep);
    // Stops at the largest int instead of overflowing, which is undefined for signed numbers; the
    // test is made before the addition for that reason.
    m_lastStoredTime = m_lastStoredTime > std::numeric_limits<int>::max() - kStep ? std::numeric_limits<int>::max()
                                                                                  : m_lastStoredTime + kStep;
    engine::PlayerPrefs::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    const int from = static_cast<int>(*m_currentAdPhase);
    if (m_lastStoredTime < PhaseEnds()[static_cast<size_t>(from)]) continue;
    // Read before the phase changes and listeners run, since either could alter the banner's
    // state.
    const bool bannerWantedButGone = ShouldShowBanner() && !IsBannerShowing();
    const auto next = static_cast<AdPhase>(from + 1);
    // Set before the event is raised, so a listener that asks for an ad at once does so under the
    // new tier.
    m_currentAdPhase = next;
    Log(kStarted[from]);
    OnAdPhaseChanged.Raise(next);
    engine::PlayerPrefs::SaveInBackground();
    if (next == AdPhase::HIGH_CPM) {
      // The banner wished for while there were no ads.
      if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
    } else if (bannerWantedButGone) {
      StartRoutine(BannerReset());  // a banner of the old tier that never came
    }
  }
}

// The banner is dropped and asked for again under the new tier after a pause.
engine::Routine AdsManager::BannerReset() {
  // While this is set ShowBanner just notes the wish, so no call brings the banner back during the
  // pause.
  m_isBannerResetRunning = true;
  // Goes straight to the adapter: the manager's own DestroyBanner would also clear
  // m_currentBanner, and there would be nothing left to restore.
  if (m_adsSystem) m_adsSystem->DestroyBanner();
  co_await engine::WaitSeconds(kBannerResetWait);
  // Has to be lowered before ShowBanner, which otherwise returns early. If the game hid the banner
  // during the pause, the wish is NONE and nothing comes back.
  m_isBannerResetRunning = false;
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

// --- operations ---------------------------------------------------------------------------------

bool AdsManager::IsSDKInitialized() const { return m_adsSystem && m_adsSystem->IsSDKInitialized(); }

std::optional<AdNetwork> AdsManager::GetSelectedAdNetwork() const {
  if (!m_adsSystem) return std::nullopt;
  return m_adsSystem->NetworkName();
}

void AdsManager::ShowBanner(bool collapsible) {
  // Noted before the checks, so a request made too early is kept for the SDK's start, the end of
  // the no-ads phase or the end of a reset.
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  if (InNoAdsPhase() || m_isBannerResetRunning || !m_adsSystem) return;
  if (m_adsSystem->NetworkName() == AdNetwork::LEVELPLAY) collapsible = false;  // normal banners only
  m_adsSystem->ShowBanner(collapsible);
}

void AdsManager::HideBanner() {
  // Cleared even when the adapter is not called, or a banner hidden during the no-ads phase would
  // appear when that phase ends.
  m_currentBanner = BannerType::NONE;
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->HideBanner();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->DestroyBanner();
}

bool AdsManager::IsBannerShowing() const { return m_adsSystem && m_adsSystem->IsBannerShowing(); }
bool AdsManager::ShouldShowBanner() const { return m_adsSystem && m_adsSystem->ShouldShowBanner(); }
float AdsManager::GetBannerHeight() const { return m_adsSystem ? m_adsSystem->GetBannerHeight() : 0.0f; }

// Reports not loaded during the no-ads phase whatever the adapter holds, in step with
// ShowInterstitialAd, which does nothing then.
bool AdsManager::IsInterstitialAdLoaded() const {
  return !InNoAdsPhase() && m_adsSystem && m_adsSystem->IsInterstitialAdLoaded();
}

bool AdsManager::WillInterstitialBeShown() const {
  return !InNoAdsPhase() && m_adsSystem && m_adsSystem->WillInterstitialBeShown();
}

void AdsManager::ShowInterstitialAd() {
  if (!InNoAdsPhase() && m_adsSystem) m_adsSystem->ShowInterstitialAd();
}

// Unlike interstitials, rewarded ads are not held back by the no-ads phase.
bool AdsManager::IsRewardedAdLoaded() const { return m_adsSystem && m_adsSystem->IsRewardedAdLoaded(); }

void AdsManager::ShowRewarded() {
  // Drops the callback of an earlier call, so this reward is announced through OnRewardEarned.
  m_rewardedCallback = nullptr;
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

bool AdsManager::IsRewardedInterstitialAdLoaded() const {
  const IAdmobFeatures* admob = Admob();
  return admob && admob->IsRewardedInterstitialAdLoaded();
}

void AdsManager::ShowRewardedInterstitial() {
  if (IAdmobFeatures* admob = Admob()) {
    // Cleared inside the test, so without AdMob features the call leaves an existing callback as
    // it was.
    m_rewardedCallback = nullptr;
    admob->ShowRewardedInterstitial();
  }
}

// With a callback either network shows what it has: AdMob's rewarded ad stands in on LevelPlay.
void AdsManager::ShowRewardedInterstitial(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (m_adsSystem) m_adsSystem->ShowRewarded();
}

bool AdsManager::IsAppOpenAdLoaded() const {
  const IAdmobFeatures* admob = Admob();
  // Needs both the AdMob features and a phase that allows ads; ShowAppOpenAd applies the same two
  // conditions.
  return !InNoAdsPhase() && admob && admob->IsAppOpenAdLoaded();
}

void AdsManager::ShowAppOpenAd() {
  IAdmobFeatures* admob = Admob();
  if (!InNoAdsPhase() && admob) admob->ShowAppOpenAd();
}

void AdsManager::SetAppPausedInternally() {
  if (IAdmobFeatures* admob = Admob()) admob->SetAppPausedInternally();
}

bool AdsManager::IsConsentFormModificationReady() const {
  const IAdmobFeatures* admob = Admob();
  return admob && admob->IsConsentFormModificationReady();
}

void AdsManager::ShowConsentForm() {
  if (IAdmobFeatures* admob = Admob()) admob->ShowConsentForm();
}

void AdsManager::ForceANR(engine::Button* button) {
  if (SystemControlQBN* watchdog = SystemControlQBN::Instance()) watchdog->CreateANR(button);
}

// The platform flag adds a copy in the engine's log; the event is raised either way, so the
// overlay receives every line sent through here.
void AdsManager::Log(const std::string& text, AdLogContext context, bool platform) {
  if (platform) engine::Log::Info(text);
  OnLogSent.Raise(text, context);
}

// Once a run: the memory in whole gigabytes (halves to the even neighbour) and the model.
void AdsManager::OnLowMemory() {
  if (m_hasLowMemoryWarning) return;
  // Set before analytics is looked up, so a first warning that finds no launcher is not reported
  // later either.
  m_hasLowMemoryWarning = true;
  FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance();
  if (!analytics) return;
  // Dividing by 1024.0 keeps the fraction for the rounding: 2560 MB is 2.5 and gives 2, while 3584
  // MB is 3.5 and gives 4.
  const double gigabytes = std::nearbyint(engine::Application::systemMemoryMB / 1024.0);
  analytics->LowMemoryEvent(std::to_string(static_cast<long long>(gigabytes)), engine::Application::deviceModel,
                            "none");
}

void AdsManager::CreateDebugger() { AdsDebugger::Create(settings.m_productName + " " + engine::Application::version); }

}  // namespace Quillborn
