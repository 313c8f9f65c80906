// The ads manager on the long-lived managers' object, with a fake network behind it and the
// remote configuration read from a file of the test's.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/ads_manager.h"
#include "ads/network_adapters.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/firebase_analytics.h"
#include "sdk/remote_config.h"
#include "sdk/singular.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/remote_config_manager.h"
#include "tests/ads/fake_ads_system.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {

// The long-lived managers' object as the app builds it.
class AdsManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ads = nullptr;
    fake = nullptr;
    engine::PlayerPrefs::Open(tempDir().str());
    engine::Application::dataPath = tempDir().str();
    engine::Application::systemMemoryMB = 4096;
    sdk::FirebaseAnalytics::settings.checkSeconds = 0.001;
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::PlayerPrefs::Close();
    sdk::Singular::Initialize("");
    sdk::FirebaseAnalytics::Initialize("");
    sdk::RemoteConfig::SetSourceFile("");
    sdk::FirebaseAnalytics::settings = {};
    Quillborn::AdsManager::SetDeviceCountry("");
  }

  // Boots the managers; REMOTE is the remote file's content, none for a remote configuration
  // that never becomes ready.
  Quillborn::AdsManager* Boot(std::optional<nlohmann::json> remote, const std::string& country = "ES",
                              Quillborn::AdsConfiguration config = {}) {
    Quillborn::AdsManager::SetDeviceCountry(country);
    auto* go = engine::GameObject::Create("Managers");
    if (remote) {
      (*remote)["_sandbox"] = {{"latencyMs", 0}};
      const std::string path = tempDir().str() + "/remote.json";
      std::ofstream(path) << remote->dump();
      sdk::RemoteConfig::SetSourceFile(path);
      go->AddComponent<FirebaseManager>();
      go->AddComponent<FirebaseEventsLauncher>();
      go->AddComponent<RemoteConfigManager>();
    }
    ads = go->AddComponent<Quillborn::AdsManager>();
    ads->settings = config;
    if (realNetwork) {
      ads->attachAdapter = &Quillborn::AttachNetworkAdapter;
    } else {
      ads->attachAdapter = [this](engine::GameObject& owner, Quillborn::AdNetwork network) {
        fake = owner.AddComponent<FakeAdsSystem>();
        fake->network = network;
        return fake;
      };
    }
    return remote ? Started() : ads;
  }
  // Steps until the network is chosen, and on to the frame after its ids and events are set.
  Quillborn::AdsManager* Started() {
    EXPECT_TRUE(Driver::StepUntilForReal([this] { return ads->IsAdNetworkSelected(); }));
    Step(2);
    return ads;
  }
  Quillborn::AdsManager* BootWithSettings(const nlohmann::json& adSettings, const std::string& country = "ES") {
    return Boot(nlohmann::json{{"AdSettings", adSettings}}, country);
  }
  // Ten seconds of play: one tick of the phase clock.
  void Tick(int ticks = 1) { StepSeconds(Quillborn::AdsManager::kPhaseStep * ticks + 0.05); }

  bool realNetwork = false;  // the network's real adapter over its sandbox instead of the fake
  Quillborn::AdsManager* ads = nullptr;
  FakeAdsSystem* fake = nullptr;
};

}  // namespace forno_test
