// What logging an analytics event costs the main thread: the SDK call alone and the whole path
// through the ready manager. Runs are kept under the writer's queue bound, so no event is dropped.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sdk/firebase_analytics.h"
#include "services/firebase_manager.h"

namespace {

using namespace engine;

constexpr int kEvents = 50000;

std::string BenchDataDir() {
  const auto dir = std::filesystem::temp_directory_path() / "forno_analytics_bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::vector<sdk::Parameter> DayEndParameters() {
  return {{"day_ended", int64_t{3}}, {"pizzas_completed", int64_t{7}}, {"tips", 4.5}, {"total_money", 52.25}};
}

void BM_SdkLogEvent(benchmark::State& state) {
  Log::SetEcho(false);
  sdk::FirebaseAnalytics::Initialize(BenchDataDir());
  for (auto _ : state) sdk::FirebaseAnalytics::LogEvent("day_end", DayEndParameters());
  sdk::FirebaseAnalytics::Flush();
}
BENCHMARK(BM_SdkLogEvent)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);

void BM_ReadyManagerLogEvent(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Get().Reset();
  Application::dataPath = BenchDataDir();
  sdk::FirebaseAnalytics::settings.checkSeconds = 0.01;
  auto* firebase = GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
  while (!firebase->IsFireBaseReady()) Engine::Get().Frame(1.0 / 60);
  for (auto _ : state) firebase->LogEvent("day_end", DayEndParameters());
  sdk::FirebaseAnalytics::Flush();
  Engine::Get().Reset();
  std::filesystem::remove_all(BenchDataDir());
}
BENCHMARK(BM_ReadyManagerLogEvent)->Iterations(kEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
