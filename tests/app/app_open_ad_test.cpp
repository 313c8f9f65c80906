// The launch's loading screen: the stored launch count decides which launches try an app-open
// ad, a launch that tries shows one from the sandbox network, and the logo goes on once the ad
// is closed or the wait has run out.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ads_manager.h"
#include "app/scenes/app_open_ad_loading.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"
#include "sdk/remote_config.h"
#include "shell/logo_scene.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using Quillborn::AppOpenAdLoading;

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

bool LogoGoesOn(Harness& h) {
  engine::GameObject* logo = h.FindObject("Logo");
  return logo && logo->activeSelf();
}

TEST(AppOpenAd, TheStoredLaunchCountDecidesWhichLaunchesTryAnAd) {
  struct Case {
    int stored, frequency;
    bool tries;
    int storedAfter;
  };
  // Launches 1 and 3 of every two wait without trying, 2 tries; frequency 1 tries every time, 0 never.
  for (const Case c :
       {Case{0, 2, false, 1}, Case{1, 2, true, 0}, Case{2, 2, false, 3}, Case{4, 1, true, 0}, Case{3, 0, false, 4}}) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", frequency " << c.frequency);
    Harness h;
    UseProjectContent();
    engine::PlayerPrefs::SetInt(AppOpenAdLoading::PP_TIMES_OPENED, c.stored);
    h.LoadScene("Logo");
    Quillborn::AdsManager::Instance()->settings.m_appOpenAdFrequency = c.frequency;
    h.Step();
    auto* loading = h.Find<AppOpenAdLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->trying(), c.tries);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AppOpenAdLoading::PP_TIMES_OPENED), c.storedAfter);
    EXPECT_FALSE(Quillborn::AdsManager::Instance()->m_checkForAppOpenAdAtStartup) << "one check per run";
    // No network answers here: every launch shows the loading screen its two seconds.
    EXPECT_TRUE(loading->m_loadingScreen->activeSelf());
    EXPECT_FALSE(LogoGoesOn(h));
    h.StepSeconds(1.9);
    EXPECT_FALSE(LogoGoesOn(h));
    h.StepSeconds(0.2);
    EXPECT_TRUE(LogoGoesOn(h));
    EXPECT_FALSE(loading->m_loadingScreen->activeSelf());
  }
}

TEST(AppOpenAd, ALaunchThatTriesShowsTheSandboxAdAndTheLogoGoesOnWhenItCloses) {
  Harness h;
  UseProjectContent();
  const std::string dir = h.dataDir().str();
  std::ofstream(dir + "/remote.json") << nlohmann::json{
      {"AdSettings", {{"TimeNoAds", 0}, {"LowEndTimeNoAds", 0}}},
      {"_sandbox", {{"latencyMs", 0}}}}.dump();
  sdk::RemoteConfig::SetSourceFile(dir + "/remote.json");
  std::ofstream(dir + "/sandbox.json") << R"({"fillRate": 1, "latencySeconds": [0.01, 0.02], "initSeconds": 0.01,
    "appOpen": {"seconds": 4, "closableAfterSeconds": 1}, "consent": {"status": "notRequired"}})";
  sdk::ads_sandbox::LoadSettings(dir + "/sandbox.json");
  Quillborn::AdsManager::SetDeviceCountry("ES");
  engine::PlayerPrefs::SetInt(AppOpenAdLoading::PP_TIMES_OPENED, 1);  // this is the second launch

  h.LoadScene("Logo");
  auto* loading = h.Find<AppOpenAdLoading>();
  ASSERT_NE(loading, nullptr);
  loading->m_maxTimeInSeconds = 600;  // the sandbox answers in real time, far slower than test frames
  h.Step();
  ASSERT_TRUE(loading->trying());
  ASSERT_TRUE(Driver::StepUntilForReal([] { return sdk::ads_sandbox::TestAdOverlay::Current() != nullptr; }));
  EXPECT_TRUE(loading->m_loadingScreen->activeSelf()) << "behind the ad";
  EXPECT_FALSE(LogoGoesOn(h));

  h.StepSeconds(1.2);
  auto* close =
      static_cast<engine::RectTransform*>(sdk::ads_sandbox::TestAdOverlay::Current()->closeButton()->transform());
  const engine::Vector2 size = engine::Canvas::size();
  h.Tap({close->anchorMin().x * size.x, close->anchorMin().y * size.y}, Space::Canvas);
  ASSERT_TRUE(Driver::StepUntilForReal([&h] { return LogoGoesOn(h); }));
  EXPECT_FALSE(loading->m_loadingScreen->activeSelf());
  EXPECT_TRUE(h.StepUntil([] { return ActiveScene() == "Menu"; }, 5));

  sdk::RemoteConfig::SetSourceFile("");
  sdk::ads_sandbox::Settings() = {};
  Quillborn::AdsManager::SetDeviceCountry("");
}

}  // namespace
}  // namespace forno_test
