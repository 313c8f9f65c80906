// Costs of the engine's per-frame machinery: raising events and updating components.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace {

using namespace engine;

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
  void OnPing(int v) { updates += v; }
};

void BM_RaiseEventWith100Handlers(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Get().Reset();
  Event<int> e;
  std::vector<Counter*> owners;
  for (int i = 0; i < 100; ++i) {
    auto* c = GameObject::Create("listener")->AddComponent<Counter>();
    e.Subscribe(c, &Counter::OnPing);
    owners.push_back(c);
  }
  for (auto _ : state) e.Raise(1);
  benchmark::DoNotOptimize(owners[0]->updates);
  Engine::Get().Reset();
}
BENCHMARK(BM_RaiseEventWith100Handlers);

void BM_FrameWithObjectsUpdating(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Get().Reset();
  for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("obj")->AddComponent<Counter>();
  Engine::Get().Frame(1.0 / 60);
  for (auto _ : state) Engine::Get().Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Engine::Get().Reset();
}
BENCHMARK(BM_FrameWithObjectsUpdating)->Arg(1000);

// Tearing down a scene of RANGE objects, each with a component and a child.
void BM_ResetObjects(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Get().Reset();
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t i = 0; i < state.range(0); ++i) {
      GameObject* go = GameObject::Create("obj");
      go->AddComponent<Counter>();
      GameObject::Create("child", go->transform());
    }
    state.ResumeTiming();
    Engine::Get().Reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResetObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
