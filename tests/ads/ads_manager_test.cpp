/*
 * Drives the ads manager over the fake network and checks which calls it passes on, holds back or
 * answers itself. Played time, memory size and stored run data go in before the boot, because the
 * network and the first phase are settled while booting. Subscriptions that must hear that choice
 * are made before it too. After the boot a test moves the phase clock or raises the fake's events,
 * then reads the fake's counters, the manager's state or the log. Loops over cases call TearDown
 * and SetUp by hand, so one case leaves nothing for the next.
 */
#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "services/firebase_events_launcher.h"
#include "services/remote_config_manager.h"
#include "services/system_control_qbn.h"
#include "tests/ads/ads_manager_fixture.h"
#include "tests/support/driver.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Quillborn;

// An empty remote makes Boot leave out the remote configuration component and return without
// waiting for a network. No network is chosen, so the attach function is not called and the fake
// stays null; each call below has to cope without an adapter.
TEST_F(AdsManagerTest, WithoutRemoteConfigurationEveryOperationIsASafeNo) {
  Boot(std::nullopt);
  StepSeconds(5);
  // Boot adds no Firebase component on this path, yet the availability check still runs, and just
  // once.
  EXPECT_EQ(logged().Count("Checking Firebase availability"), 1);
  EXPECT_FALSE(ads->IsAdNetworkSelected());
  EXPECT_FALSE(ads->GetSelectedAdNetwork());
  EXPECT_EQ(fake, nullptr);
  ads->ShowBanner(true);
  ads->ShowInterstitialAd();
  ads->ShowRewarded();
  // The callback fails the test if it is called, so a refused show must drop the reward rather
  // than pay it.
  ads->ShowRewarded([] { ADD_FAILURE() << "no reward without a network"; });
  ads->ShowRewardedInterstitial();
  ads->ShowAppOpenAd();
  ads->ShowConsentForm();
  ads->SetAppPausedInternally();
  ads->HideBanner();
  EXPECT_FALSE(ads->IsSDKInitialized());
  EXPECT_FALSE(ads->IsBannerShowing());
  EXPECT_FALSE(ads->ShouldShowBanner());
  EXPECT_EQ(ads->GetBannerHeight(), 0.0f);
  EXPECT_FALSE(ads->IsInterstitialAdLoaded());
  EXPECT_FALSE(ads->WillInterstitialBeShown());
  EXPECT_FALSE(ads->IsRewardedAdLoaded());
  EXPECT_FALSE(ads->IsRewardedInterstitialAdLoaded());
  EXPECT_FALSE(ads->IsAppOpenAdLoaded());
  EXPECT_FALSE(ads->IsConsentFormModificationReady());
  EXPECT_FALSE(ads->CurrentAdPhase());
  // Being asked for ads without a network is a normal state, so none of the refusals may log an
  // error.
  EXPECT_EQ(logged().Count(LogLevel::Error), 0);
}

// The times add up to thresholds: on a normal device 100, 200 and 300 s start HIGH, MEDIUM and
// NORMAL; on a low-end one it is 200, 400 and 600 s. A threshold belongs to the phase it starts,
// so 99 is still NO_ADS and 100 is HIGH_CPM.
TEST_F(AdsManagerTest, TheFirstPhaseComesFromTheStoredPlayingTimeAndEachThresholdIsReachedAtExactlyItsTime) {
  // Default times: 100 s each on a normal device, 200 s each below 2 GB.
  const struct {
    int storedSeconds;
    int memoryMB;
    AdPhase phase;
  } cases[] = {
      {0, 4096, AdPhase::NO_ADS},     {99, 4096, AdPhase::NO_ADS},      {100, 4096, AdPhase::HIGH_CPM},
      {199, 4096, AdPhase::HIGH_CPM}, {200, 4096, AdPhase::MEDIUM_CPM}, {300, 4096, AdPhase::NORMAL_CPM},
      {100, 2048, AdPhase::HIGH_CPM},  // exactly the limit is not low-end
      {100, 1946, AdPhase::NO_ADS},    // 1.9 GB is, and waits 200 s
      {200, 1946, AdPhase::HIGH_CPM}, {600, 1946, AdPhase::NORMAL_CPM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.storedSeconds) + " s on " + std::to_string(c.memoryMB) + " MB");
    // The framework sets up once per test, not per case. Without this pair the stored time and the
    // managers of the previous case would still be there.
    TearDown();
    SetUp();
    // Must precede the boot, as the first phase is worked out from this value when the manager
    // starts.
    PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, c.storedSeconds);
    Application::systemMemoryMB = c.memoryMB;
    BootWithSettings(nlohmann::json::object());
    EXPECT_EQ(ads->CurrentAdPhase(), c.phase);
    // The network is initialized in every phase, NO_ADS included, and just once.
    EXPECT_EQ(fake->initializeCalls, 1);
  }
}

// With both later times at 0 the three thresholds all fall at 100 s. The played time goes 80, 90,
// 100, 110, 120, and the phase still advances only one step per tick: HIGH at 100, MEDIUM at 110,
// NORMAL at 120.
TEST_F(AdsManagerTest, ThePhaseClockMovesOneStepPerTickOnceThePlayedTimeReachesEachThreshold) {
  PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 80);
  std::vector<std::optional<AdPhase>> changes;
  // Subscribed before the boot, so the list also shows that starting in NO_ADS is not announced as
  // a change.
  ScopedConnection c = AdsManager::OnAdPhaseChanged.Subscribe([&](std::optional<AdPhase> p) { changes.push_back(p); });
  BootWithSettings({{"TimeHighCPM", 0}, {"TimeMediumCPM", 0}});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS);
  Tick();
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS);  // 90 < 100
  Tick();
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  Tick(2);
  EXPECT_EQ(changes,
            (std::vector<std::optional<AdPhase>>{AdPhase::HIGH_CPM, AdPhase::MEDIUM_CPM, AdPhase::NORMAL_CPM}));
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 120);
  // NORMAL_CPM is the last phase. Once it is reached the played time is no longer counted or
  // stored, so 30 more seconds leave it at 120.
  Tick(3);  // the clock has ended
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 120);
}

// The first threshold, kMax - 10, is already passed at kMax - 5, hence HIGH_CPM. The second is
// kMax - 10 + kMax, which in 32 bits would wrap to -12, look long passed and push the phase on to
// MEDIUM_CPM.
TEST_F(AdsManagerTest, RemoteTimesAsLargeAsAnIntHoldsAddUpWithoutWrappingRound) {
  constexpr int kMax = std::numeric_limits<int>::max();
  PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, kMax - 5);
  BootWithSettings({{"TimeNoAds", kMax - 10}, {"TimeHighCPM", kMax}, {"TimeMediumCPM", kMax}});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  // Ten seconds on top of kMax - 5 do not fit in an int, so the sum has to stop at kMax.
  Tick();
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), kMax);  // the played time stops at the top
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
}

// No time is stored, so without the flag this run would start in NO_ADS.
TEST_F(AdsManagerTest, AvoidingTheNoAdsPhaseForTestsStartsInTheLastPhase) {
  AdsConfiguration config;
  config.m_avoidNoAdsPhaseForTest = true;
  Boot(nlohmann::json{{"AdSettings", nlohmann::json::object()}}, "ES", config);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
  EXPECT_EQ(ads->TimeBetweenFullScreenAdShow(), 1.0f);
}

TEST_F(AdsManagerTest, RussiaIsServedByLevelPlayWithoutAPhaseClock) {
  std::optional<Region> region;
  std::optional<AdNetwork> selected;
  // Region and network are announced during the boot, so both subscriptions have to exist before
  // it.
  ScopedConnection r = AdsManager::OnRegionDetected.Subscribe([&](Region x) { region = x; });
  ScopedConnection n = AdsManager::OnAdNetworkSelected.Subscribe([&](std::optional<AdNetwork> x) { selected = x; });
  BootWithSettings(nlohmann::json::object(), "RU");
  EXPECT_EQ(region, Region::RUSSIA);
  EXPECT_EQ(selected, AdNetwork::LEVELPLAY);
  EXPECT_EQ(ads->GetSelectedAdNetwork(), AdNetwork::LEVELPLAY);
  EXPECT_FALSE(ads->CurrentAdPhase());
  // An absent phase means no gate at all, unlike NO_ADS, which would hold the interstitial back.
  EXPECT_TRUE(ads->IsInterstitialAdLoaded());  // no phase gate, though no time was played
  ads->ShowInterstitialAd();
  EXPECT_EQ(fake->interstitialShows, 1);
  ads->ShowBanner(true);  // LevelPlay shows normal banners only; the wish stays collapsible
  EXPECT_EQ(fake->bannerRequests, std::vector<bool>{false});
  EXPECT_EQ(ads->CurrentBanner(), BannerType::COLLAPSIBLE);
  // The fake says every format is loaded, but as LevelPlay it offers no AdMob features, so the
  // manager has no app-open ad to report.
  EXPECT_FALSE(ads->IsAppOpenAdLoaded());
  Tick(12);
  // The default of -1 tells a key that was never written from a stored 0: two minutes of play are
  // not recorded here.
  EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY, -1), -1);
}

// A stored count of 1 stands for an earlier run that stopped responding. The country stays ES, so
// the change of network in these cases comes from the remote action alone.
TEST_F(AdsManagerTest, AnEarlierNotRespondingRunChoosesTheNetworkByTheRemoteAction) {
  const struct {
    int action;
    std::optional<AdNetwork> network;
    const char* line;
  } cases[] = {
      {0, AdNetwork::ADMOB, "but Ads will continue normally"},
      {1, AdNetwork::LEVELPLAY, "Ads will be served by LevelPlay"},
      {2, std::nullopt, "Ads will be disabled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    TearDown();
    SetUp();
    PlayerPrefs::SetInt(SystemControlQBN::PP_ANR_AMOUNT, 1);
    std::vector<std::string> lines;
    ScopedConnection l =
        AdsManager::OnLogSent.Subscribe([&](const std::string& t, AdLogContext) { lines.push_back(t); });
    BootWithSettings({{"ActionWithANR", c.action}});
    EXPECT_EQ(ads->GetSelectedAdNetwork(), c.network);
    // Selected means that the choice has been made, not that there is a network: with action 2 it
    // is true while the network itself is empty. The fixture's wait for the selection relies on
    // this.
    EXPECT_TRUE(ads->IsAdNetworkSelected());
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](auto& t) { return t.find(c.line) != t.npos; }), lines.end());
  }
  // With ads disabled for the run nothing is ever offered.
  EXPECT_EQ(fake, nullptr);
  // These checks run on the state the loop's last case left behind, so the case with action 2 has
  // to stay last.
  for (AdFormat f : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::APP_OPEN_AD})
    EXPECT_FALSE(ads->IsUsingAdFormat(f));
  Tick(3);
  EXPECT_FALSE(ads->IsRewardedAdLoaded());
}

// The banner wish is remembered through NO_ADS, while an interstitial asked for there is simply
// dropped. One tick takes 95 s to 105, past the threshold of 100, and the manager then asks for
// the banner by itself.
TEST_F(AdsManagerTest, ABannerAskedForWithoutAdsIsShownWhenTheFirstPaidPhaseStarts) {
  PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 95);
  BootWithSettings(nlohmann::json::object());
  ads->ShowBanner();
  ads->ShowInterstitialAd();
  EXPECT_TRUE(fake->bannerRequests.empty());
  EXPECT_EQ(fake->interstitialShows, 0);
  EXPECT_FALSE(ads->IsInterstitialAdLoaded());
  EXPECT_TRUE(ads->IsRewardedAdLoaded());  // rewarded ads work in every phase
  Tick();
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  EXPECT_EQ(fake->bannerRequests, std::vector<bool>{false});
}

// 195 s is HIGH_CPM, so the first request goes straight to the network. One tick makes it 205 and
// MEDIUM_CPM starts. The fake never reports the banner as showing, which is what makes the manager
// reset it.
TEST_F(AdsManagerTest, AWantedBannerNotOnScreenIsResetWhenTheTierChanges) {
  PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 195);
  BootWithSettings(nlohmann::json::object());
  ads->ShowBanner(true);
  ASSERT_EQ(fake->bannerRequests.size(), 1u);
  Tick();  // MEDIUM_CPM starts; the banner never came, so it is destroyed and asked again
  EXPECT_EQ(fake->bannerDestroys, 1);
  EXPECT_EQ(fake->bannerRequests.size(), 1u);
  ads->ShowBanner(true);  // during the reset only the wish is kept
  EXPECT_EQ(fake->bannerRequests.size(), 1u);
  StepSeconds(AdsManager::kBannerResetWait);
  // One request from before the reset and one after the wait. The call made in between adds no
  // third.
  EXPECT_EQ(fake->bannerRequests, (std::vector<bool>{true, true}));
}

// The fake pays nothing by itself, so the test raises the reward after each show. A callback
// serves one reward only: the second show has none, and its reward goes to the public event.
TEST_F(AdsManagerTest, ARewardWithACallbackPaysTheCallbackAndNotTheEvent) {
  BootWithSettings(nlohmann::json::object());
  int callbacks = 0, events = 0;
  ScopedConnection e = AdsManager::OnRewardEarned.Subscribe([&] { ++events; });
  ads->ShowRewarded([&] { ++callbacks; });
  fake->events.OnRewardEarned.Raise();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(events, 0);
  ads->ShowRewarded();
  fake->events.OnRewardEarned.Raise();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(fake->rewardedShows, 2);
}

TEST_F(AdsManagerTest, AdapterEventsComeBackAsTheManagersAndTheReadySdkShowsTheWantedBanner) {
  // 1000 s is far past the last threshold of 300, so no phase gate hides what the events do.
  PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 1000);
  BootWithSettings(nlohmann::json::object());
  std::vector<std::pair<std::string, AdLogContext>> lines;
  int loaded = 0, ready = 0;
  std::optional<std::pair<long long, std::string>> paid;
  ScopedConnection a =
      AdsManager::OnLogSent.Subscribe([&](const std::string& t, AdLogContext c) { lines.emplace_back(t, c); });
  ScopedConnection b = AdsManager::OnInterstitialLoaded.Subscribe([&] { ++loaded; });
  ScopedConnection d = AdsManager::OnSDKInitialized.Subscribe([&] { ++ready; });
  ScopedConnection p = AdsManager::OnPaidEvent_Admob.Subscribe([&](const AdValue& v, const std::string& adapter) {
    paid = {v.valueMicros, adapter};
  });
  ads->ShowBanner(true);
  // Drops the request that ShowBanner just made, so the one found at the end can only come from
  // the SDK becoming ready.
  fake->bannerRequests.clear();
  fake->events.OnLogSent.Raise("Requesting banner...", AdLogContext::BANNER);
  fake->events.OnInterstitialLoaded.Raise();
  fake->events.OnPaidEvent.Raise(AdValue{1234, "EUR", 3}, "MediationAdapter");
  fake->events.OnSDKInitialized.Raise();
  // Still the last line after three more events, so relaying those writes nothing to the log.
  EXPECT_EQ(lines.back(), (std::pair<std::string, AdLogContext>{"Requesting banner...", AdLogContext::BANNER}));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(paid, (std::pair<long long, std::string>{1234, "MediationAdapter"}));
  EXPECT_EQ(fake->bannerRequests, std::vector<bool>{true});
  ads->SetEnabled(false);  // a disabled manager relays nothing
  fake->events.OnInterstitialLoaded.Raise();
  EXPECT_EQ(loaded, 1);
}

// The page is opened through the remote configuration manager, not the ads manager, so this covers
// the link between the two.
TEST_F(AdsManagerTest, OpeningAnOutsidePageMarksTheAppPausedSoNoAppOpenAdFollows) {
  BootWithSettings(nlohmann::json::object());
  RemoteConfigManager::Instance()->OpenPromotedPage("https://example.com/app");
  EXPECT_EQ(fake->pausedInternally, 1);
}

// Megabytes are divided by 1024 and ties go to the even number: 2560 is 2.5 and gives 2, 3584 is
// 3.5 and gives 4. Plain rounding up of halves would report 3 for the first. 2600 is about 2.54,
// no tie, and gives 3.
TEST_F(AdsManagerTest, TheLowMemoryReportRoundsGigabytesHalfToEvenAndGoesOutOncePerRun) {
  const struct {
    int memoryMB;
    const char* memory;
  } cases[] = {{2560, "memory=2 "}, {3584, "memory=4 "}, {1536, "memory=2 "}, {2600, "memory=3 "}, {500, "memory=0 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    TearDown();
    SetUp();
    Application::systemMemoryMB = c.memoryMB;
    Application::deviceModel = "Test Phone";
    BootWithSettings(nlohmann::json::object());
    Application::NotifyLowMemory();
    Application::NotifyLowMemory();
    // A forced report counts against the same limit of one per run as the system's notices.
    ads->ForceLowMemoryEvent();
    EXPECT_EQ(logged().Count(std::string("Analytics low_memory ") + c.memory + "model=Test Phone action=none"), 1);
    // The line above checks the content; this one checks that no second report went out with other
    // values.
    EXPECT_EQ(logged().Count("Analytics low_memory"), 1);
  }
}

TEST_F(AdsManagerTest, BrokenAdSettingsKeepTheDefaultsWithOneLine) {
  using Settings = AdsManager::RemoteConfigStructure;
  const struct {
    // Placed under AdSettings as it stands. The first three are JSON strings whose text is read as
    // the settings, the others are objects.
    nlohmann::json value;
    int errorLines;
    int timeNoAds;
  } cases[] = {
      {"{\"TimeNoAds\": 5", 1, 100},                      // not JSON
      {"[1, 2]", 1, 100},                                 // not an object
      {"", 1, 100},                                       // empty
      {{{"TimeNoAds", "soon"}}, 1, 100},                  // a member of the wrong kind
      {{{"TimeNoAds", -5}, {"RAM_Limit_GB", -1}}, 0, 0},  // negatives are raised to 0
      {{{"TimeNoAds", 40}}, 0, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    TearDown();
    SetUp();
    BootWithSettings(c.value);
    EXPECT_EQ(logged().Count(LogLevel::Error), c.errorLines);
    EXPECT_EQ(ads->adsInfo().TimeNoAds, c.timeNoAds);
    // Holds in every case: a member that is not given keeps its default even when another one is
    // accepted.
    EXPECT_EQ(ads->adsInfo().TimeHighCPM, Settings{}.TimeHighCPM);
    EXPECT_GE(ads->adsInfo().RAM_Limit_GB, 0);
    EXPECT_EQ(ads->GetSelectedAdNetwork(), AdNetwork::ADMOB);
  }
}

// The fixture adds no watchdog, so the instance found here must have been added by the manager.
TEST_F(AdsManagerTest, TheManagerStartsTheWatchdogOnItsOwnObject) {
  BootWithSettings(nlohmann::json::object());
  EXPECT_EQ(SystemControlQBN::Instance()->gameObject(), ads->gameObject());
}

// A pure calculation on width, height and dpi, so it needs no engine fixture. Both conditions must
// hold, and the size is taken corner to corner.
TEST(AdsManagerTablet, ATabletIsNotElongatedAndMoreThanSixAndAHalfInchesAcross) {
  EXPECT_TRUE(AdsManager::IsTablet(1600, 2560, 240));   // 10" at 1.6:1
  // About 2632 pixels corner to corner, or 6.6 inches, so it is the shape alone that rules this
  // one out.
  EXPECT_FALSE(AdsManager::IsTablet(1080, 2400, 400));  // a phone: 2.2:1
  EXPECT_FALSE(AdsManager::IsTablet(1200, 1920, 400));  // 5.7": too small
  EXPECT_FALSE(AdsManager::IsTablet(1000, 2000, 150));  // exactly 2:1 is elongated
}

}  // namespace
}  // namespace forno_test
