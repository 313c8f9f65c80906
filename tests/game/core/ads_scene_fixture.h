// The real game scene with the ads manager behind it: a remote configuration without ad-free
// time, and a network that answers as the test sets it, so the game's ad placements show.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ads_manager.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/ads_central.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/remote_config.h"
#include "tests/ads/fake_ads_system.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

class AdsSceneTest : public GameSceneTest {
 protected:
  void SetUp() override {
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
    std::ofstream(path) << remote.dump();
    sdk::RemoteConfig::SetSourceFile(path);
    Quillborn::AdsManager::SetDeviceCountry("ES");
    // Every tutorial done: the door's opening starts the day.
    engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 15);
  }
  void TearDown() override {
    sdk::RemoteConfig::SetSourceFile("");
    Quillborn::AdsManager::SetDeviceCountry("");
  }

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

  Quillborn::AdsManager* ads = nullptr;
  FakeAdsSystem* fake = nullptr;
  Vorozedo::AdsCentral* central = nullptr;
};

}  // namespace forno_test
