// What the ads layer adds to a frame while ads load in the background: the same frames of the
// long-lived services, once without an ads manager and once with the manager and its AdMob
// adapter asking for every format over a sandbox network that never fills, so a load is always
// under way on the network's thread and its answers keep coming back to the main one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ads/ads_manager.h"
#include "ads/network_adapters.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/engine_state.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/firebase_analytics.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/remote_config_manager.h"

namespace {

using namespace engine;
namespace sandbox = sdk::ads_sandbox;

constexpr double kStep = 1.0 / 60;
constexpr auto kBetweenFrames = std::chrono::microseconds(300);

std::filesystem::path BenchDir() { return std::filesystem::temp_directory_path() / "forno_ads_bench"; }

// Frames until READY holds, in real time, at most ten seconds.
template <class F>
bool FramesUntil(F ready) {
  for (int i = 0; i < 10000 && !ready(); ++i) {
    Engine::Get().Frame(kStep);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ready();
}

// The services' object, ready; with ADS, the ads manager's network started and loading.
bool Boot(bool ads) {
  Log::SetEcho(false);
  ResetEngineState();
  std::filesystem::remove_all(BenchDir());
  std::filesystem::create_directories(BenchDir());
  Application::dataPath = BenchDir().string();
  PlayerPrefs::Open(BenchDir().string());
  sdk::FirebaseAnalytics::settings.checkSeconds = 0.001;
  for (auto& format : sandbox::Settings().formats) {
    format.fillRate = 0;
    format.latencySeconds = {0.001f, 0.004f};
  }
  sandbox::Settings().initSeconds = 0.001f;

  auto* go = GameObject::Create("Managers");
  go->AddComponent<FirebaseManager>();
  go->AddComponent<FirebaseEventsLauncher>();
  auto* remote = go->AddComponent<RemoteConfigManager>();
  if (!ads) return FramesUntil([remote] { return remote->isRemoteReady_; });
  auto* manager = go->AddComponent<Quillborn::AdsManager>();
  manager->attachAdapter = &Quillborn::AttachNetworkAdapter;
  Quillborn::AdsConfiguration& c = manager->settings;
  c.m_avoidNoAdsPhaseForTest = true;  // every format from the start
  c.m_useRewardedInterstitial = true;
  for (float* gap :
       {&c.m_timeBetweenBannerAdRequests, &c.m_timeBetweenInterstitialRequests, &c.m_timeBetweenRewardedAdRequests,
        &c.m_timeBetweenRewardedInterstitialAdRequests, &c.m_timeBetweenAppOpenAdRequests})
    *gap = 0.1f;
  return FramesUntil([manager] { return manager->IsSDKInitialized(); });
}

void Finish() {
  Engine::Get().Reset();
  PlayerPrefs::Close();
  sandbox::Settings() = {};
  sdk::FirebaseAnalytics::settings = {};
  std::filesystem::remove_all(BenchDir());
}

void FrameBench(benchmark::State& state, bool ads) {
  if (!Boot(ads)) {
    state.SkipWithError("the services did not get ready");
    Finish();
    return;
  }
  // The loads answered during the frames, to show the network was busy all along.
  int answers = 0;
  ScopedConnection counted =
      Quillborn::AdsManager::OnAdStateChanged.Subscribe([&](Quillborn::AdFormat, bool) { ++answers; });
  if (ads) Quillborn::AdsManager::Instance()->ShowBanner();
  // Only the frame is timed; between frames real time passes, as it does between a game's
  // frames, so the network's answers keep arriving.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Engine::Get().Frame(kStep);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(kBetweenFrames);
  }
  state.counters["loads_answered"] = answers;
  Finish();
}

void BM_FrameWithoutAds(benchmark::State& state) { FrameBench(state, false); }
void BM_FrameWithAdsLoading(benchmark::State& state) { FrameBench(state, true); }
BENCHMARK(BM_FrameWithoutAds)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithAdsLoading)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
