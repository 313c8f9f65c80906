// The real game scene with the ads manager behind it: a remote configuration without ad-free
// time, a network that answers as the test sets it or the sandbox, and the sandbox advert's close
// button tapped as a player does, so the game's ad placements show.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ads_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ads_central.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"
#include "sdk/remote_config.h"
#include "tests/ads/fake_ads_system.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

// The remote configuration the ads manager reads: no ad-free time and no pause between
// full-screen ads, answered at once, with EXTRA's keys besides.
inline void UseRemoteAdsWithoutAdFreeTime(const Harness& h, const nlohmann::json& extra = nlohmann::json::object()) {
  const std::string path = h.dataDir().str() + "/remote.json";
  nlohmann::json remote = {{"AdSettings",
                            {{"TimeNoAds", 0},
                             {"TimeHighCPM", 0},
                             {"TimeMediumCPM", 0},
                             {"LowEndTimeNoAds", 0},
                             {"LowEndTimeHighCPM", 0},
                             {"LowEndTimeMediumCPM", 0},
                             {"TimeBetweenFullScreenAds", 0}}},
                           {"_sandbox", {{"latencyMs", 0}}}};
  remote.update(extra);
  std::ofstream(path) << remote.dump();
  sdk::RemoteConfig::SetSourceFile(path);
  Quillborn::AdsManager::SetDeviceCountry("ES");
}
// Back to the runs' own remote configuration, sandbox and country.
inline void ForgetTheAdsSettings() {
  sdk::ads_sandbox::Settings() = {};
  sdk::RemoteConfig::SetSourceFile("");
  Quillborn::AdsManager::SetDeviceCountry("");
}

// The sandbox's full-screen test advert showing now, if any.
inline sdk::ads_sandbox::TestAdOverlay* Overlay() { return sdk::ads_sandbox::TestAdOverlay::Current(); }
// Taps the test advert's close button where the player sees it.
inline void TapCloseOnTheAd(Harness& h) {
  auto* rt = static_cast<engine::RectTransform*>(Overlay()->closeButton()->transform());
  const engine::Vector2 size = engine::Canvas::size();
  h.Tap({rt->anchorMin().x * size.x, rt->anchorMin().y * size.y}, Space::Canvas);
}

class AdsSceneTest : public GameSceneTest {
 protected:
  void SetUp() override {
    UseRemoteAdsWithoutAdFreeTime(h);
    // Every tutorial done: the door's opening starts the day.
    engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 15);
  }
  void TearDown() override { ForgetTheAdsSettings(); }

  // Loads the game scene and waits for the ads manager to attach the test's network, ready
  // with every format loaded unless told otherwise.
  void LoadWithAds(bool loaded = true) {
    Load();
    ads = Quillborn::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->attachAdapter = [this, loaded](engine::GameObject& owner, Quillborn::AdNetwork network) {
      fake = owner.AddComponent<FakeAdsSystem>();
      fake->network = network;
      fake->sdkReady = true;
      fake->loaded = loaded;
      return fake;
    };
    ASSERT_TRUE(Driver::StepUntilForReal([this] { return ads->IsAdNetworkSelected() && fake; }));
    h.Step(2);
    central = Vorozedo::AdsCentral::Instance();
    ASSERT_NE(central, nullptr);
  }

  // The sandbox networks always fill, answer within hundredths of a second and ask no consent;
  // the menu waits, as a player does, for a rewarded ad before the game scene loads.
  void LoadThroughTheMenuWithTheSandbox() {
    const std::string path = h.dataDir().str() + "/sandbox.json";
    std::ofstream(path) << R"({"fillRate": 1, "latencySeconds": [0.01, 0.02], "initSeconds": 0.01,
      "rewarded": {"seconds": 3, "closableAfterSeconds": 1}, "consent": {"status": "notRequired"}})";
    sdk::ads_sandbox::LoadSettings(path);
    h.LoadScene("Menu");
    ads = Quillborn::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(Driver::StepUntilForReal([this] { return ads->IsRewardedAdLoaded(); }));
    Load();
    central = Vorozedo::AdsCentral::Instance();
  }
  void TapCloseOnTheAd() { forno_test::TapCloseOnTheAd(h); }

  Quillborn::AdsManager* ads = nullptr;
  FakeAdsSystem* fake = nullptr;
  Vorozedo::AdsCentral* central = nullptr;
};

}  // namespace forno_test
