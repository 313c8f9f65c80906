// The one entry point of the advertising layer: waits for the remote configuration, reads its
// advertising settings, chooses the network that serves this run (from the country and from
// earlier not-responding reports), attaches and starts that adapter, runs the ad phase clock over
// accumulated playing time and re-raises every adapter event as its own.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Quillborn {

class AdsManager : public engine::Singleton<AdsManager>, public IAdsHost {
 public:
  using ActionsWithANR = Quillborn::ActionsWithANR;

  static constexpr const char* REMOTE_CONFIG_JSON_NAME = "AdSettings";
  // Preference key: int, the accumulated playing time in seconds (default 0).
  static constexpr const char* PLAYED_TIME_PPKEY = "tSy6F9)@LCBjldNik1+d86%";
  static constexpr float kPhaseStep = 10;           // seconds of play between two looks at the phase
  static constexpr float kBannerResetWait = 10;     // seconds between destroying and asking again
  static constexpr float kRemoteCheckInterval = 1;  // seconds

  // The advertising settings of the remote configuration; members missing from it keep these.
  struct RemoteConfigStructure {
    int TimeNoAds = 100;  // seconds of play without ads (normal device)
    int TimeHighCPM = 100;
    int TimeMediumCPM = 100;
    int RAM_Limit_GB = 2;  // devices with less memory are low-end
    int LowEndTimeNoAds = 200;
    int LowEndTimeHighCPM = 200;
    int LowEndTimeMediumCPM = 200;
    float TimeBetweenFullScreenAds = 30;  // least gap after a full-screen ad closed
    int ActionWithANR = 0;                // an ActionsWithANR value

    // Raises the seven int times and the memory limit to 0; the gap and the action stay.
    void RemoveNegatives();
    int GetTimeNoAds(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds; }
    int GetTimeHighCPM(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM; }
    int GetTimeMediumCPM(bool isLowMemoryDevice) const {
      return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM;
    }
    // TEXT as the remote JSON object; no text keeps the defaults, broken text keeps them with
    // one error line, and a member of the wrong kind keeps its own default with one.
    static RemoteConfigStructure Parse(const std::optional<std::string>& text);
  };

  // Attaches the adapter of NETWORK to the manager's object (nullptr when it cannot).
  using AdapterFactory = std::function<IAdsSystem*(engine::GameObject&, AdNetwork)>;

  // The designer's configuration (content/data/ads.json), handed over whole before Start.
  AdsConfiguration settings;
  // How adapters are attached (the app gives AttachNetworkAdapter); none attaches no network.
  AdapterFactory attachAdapter;
  // The start-up loading screen may still wait for an app-open ad; cleared once one is shown.
  bool m_checkForAppOpenAdAtStartup = true;

  // --- class-level events (raised on the main thread) ---
  static inline engine::Event<> OnConsentFormModificationReady;
  static inline engine::Event<std::optional<AdPhase>> OnAdPhaseChanged;
  static inline engine::Event<Region> OnRegionDetected;
  static inline engine::Event<std::optional<AdNetwork>> OnAdNetworkSelected;
  static inline engine::Event<> OnSDKInitialized;
  static inline engine::Event<const AdValue&, const std::string&> OnPaidEvent_Admob;
  static inline engine::Event<const ImpressionData&> OnPaidEvent_LevelPlay;
  static inline engine::Event<const std::string&, AdLogContext> OnLogSent;
  static inline engine::Event<> OnBannerLoaded;
  static inline engine::Event<> OnBannerFailedToLoad;
  static inline engine::Event<> OnBannerShown;
  static inline engine::Event<> OnBannerClicked;
  static inline engine::Event<> OnInterstitialLoaded;
  static inline engine::Event<> OnInterstitialClosed;
  static inline engine::Event<> OnInterstitialClicked;
  static inline engine::Event<> OnRewardEarned;
  static inline engine::Event<> OnRewardedLoaded;
  static inline engine::Event<> OnRewardedClicked;
  static inline engine::Event<> OnRewardedInterstitialLoaded;
  static inline engine::Event<> OnRewardedInterstitialClicked;
  static inline engine::Event<> OnAppOpenAdLoaded;
  static inline engine::Event<> OnAppOpenAdClosed;
  static inline engine::Event<> OnAppOpenAdClicked;
  static inline engine::Event<AdFormat, bool> OnAdStateChanged;
  static inline engine::Event<AdFormat, int, int, int> OnMetricsUpdated;

  // The device country the locale query answers: the one given at launch (--country), else the
  // region part of the system language ("pt-BR" gives "BR"), else none.
  static void SetDeviceCountry(std::string code);
  static std::optional<std::string> DeviceCountry();
  // Turns the debug overlay on whatever the configuration says (--ads-debug).
  static void SetDebuggerSwitch(bool on) { debuggerSwitch_ = on; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- state ---
  bool IsSDKInitialized() const;
  bool IsAdNetworkSelected() const { return m_isAdNetworkSelected; }
  std::optional<AdNetwork> GetSelectedAdNetwork() const;
  bool IsUsingAdFormat(AdFormat format) const { return settings.IsUsingAdFormat(format); }
  const Quillborn::LocationInfo& LocationInfo() const { return m_locationInfo; }
  const RemoteConfigStructure& adsInfo() const { return adsInfo_; }
  bool IsLowMemoryDevice() const { return m_isLowMemoryDevice; }
  BannerType CurrentBanner() const { return m_currentBanner; }
  // The screen is a tablet's: not elongated (long side under twice the short one) and more
  // than 6.5 inches across.
  static bool IsTablet();
  static bool IsTablet(int widthPx, int heightPx, float dpi);

  // --- banner ---
  // Records the wish first, so one asked for too early is shown once ads may show.
  void ShowBanner(bool collapsible = false);
  void HideBanner();
  void DestroyBanner();
  bool IsBannerShowing() const;
  bool ShouldShowBanner() const;
  float GetBannerHeight() const;  // a fraction of the screen height

  // --- full-screen formats ---
  bool IsInterstitialAdLoaded() const;
  bool WillInterstitialBeShown() const;
  void ShowInterstitialAd();
  bool IsRewardedAdLoaded() const;
  // The reward raises OnRewardEarned.
  void ShowRewarded();
  // The reward runs CALLBACK instead of the event, until a show without one.
  void ShowRewarded(std::function<void()> callback);
  bool IsRewardedInterstitialAdLoaded() const;
  void ShowRewardedInterstitial();
  void ShowRewardedInterstitial(std::function<void()> callback);
  int GetAppOpenAdFrequency() const { return settings.m_appOpenAdFrequency; }
  bool IsAppOpenAdLoaded() const;
  void ShowAppOpenAd();
  // The app leaves the foreground by its own doing: the return shows no app-open ad.
  void SetAppPausedInternally();

  // --- consent and tests ---
  bool IsConsentFormModificationReady() const;
  void ShowConsentForm();
  void ForceLowMemoryEvent() { OnLowMemory(); }
  void ForceANR(engine::Button* button);

  // Raises OnLogSent with TEXT, first writing it to the platform log when PLATFORM is set.
  void Log(const std::string& text, AdLogContext context = AdLogContext::GENERAL, bool platform = false);

  // IAdsHost
  const AdsConfiguration& Configuration() const override { return settings; }
  const AdmobPlacementIds& AdmobIds() const override { return admobIds_; }
  const std::string& LevelPlayAppKey() const override { return m_levelPlayAppKey; }
  std::optional<AdPhase> CurrentAdPhase() const override { return m_currentAdPhase; }
  float TimeBetweenFullScreenAdShow() const override { return adsInfo_.TimeBetweenFullScreenAds; }
  void AppOpenAdShown() override { m_checkForAppOpenAdAtStartup = false; }

 private:
  engine::Routine StartUp();
  engine::Routine PhaseRoutine();
  engine::Routine BannerReset();
  bool IsRemoteReady() const;
  void DetectRegion();
  void SelectAdNetwork();
  void SetAdIds();
  void SubscribeToAdapter();
  void InitPhaseClock();
  // The played seconds at which the no-ads, high and medium phases end on this device.
  std::array<long long, 3> PhaseEnds() const;
  bool InNoAdsPhase() const { return m_currentAdPhase == AdPhase::NO_ADS; }
  IAdmobFeatures* Admob() const { return m_adsSystem ? m_adsSystem->Admob() : nullptr; }
  void OnLowMemory();
  void OnAdapterSDKInitialized();
  void OnAdapterRewardEarned();
  void CreateDebugger();

  static inline std::string deviceCountry_;
  static inline bool debuggerSwitch_ = false;

  bool primary_ = false;
  IAdsSystem* m_adsSystem = nullptr;
  bool m_isAdNetworkSelected = false;
  Quillborn::LocationInfo m_locationInfo;
  RemoteConfigStructure adsInfo_;
  std::optional<AdPhase> m_currentAdPhase;
  bool m_isLowMemoryDevice = false;
  int m_lastStoredTime = 0;
  BannerType m_currentBanner = BannerType::NONE;
  bool m_isBannerResetRunning = false;
  bool m_hasLowMemoryWarning = false;
  std::function<void()> m_rewardedCallback;
  AdmobPlacementIds admobIds_;  // the effective, trimmed ids
  std::string m_levelPlayAppKey;
  std::vector<engine::ScopedConnection> adapterConnections_;
};

}  // namespace Quillborn
