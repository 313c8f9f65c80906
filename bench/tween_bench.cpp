// Tween system costs: stepping many running tweens per frame, and heap allocations per tween
// started and finished once the pool is warm (counted by the replaced global operator new).
// Tweens move plain values through getter and setter, or real transforms through DOMove as
// game code does. Each workload also runs on tweeny, a small header-only tween library, as the
// yardstick.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>  // before tweeny, whose headers use uint16_t without it
#include <cstdlib>
#include <vector>

#include "bench/counting_allocator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace {

using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

struct Body {
  Vector3 position;
};

constexpr float kFrame = 1.0f / 60;
// tweeny counts time in whole units, at most 65535 per tween: tenths of a millisecond.
constexpr int kTweenyUnitsPerSecond = 10000;
constexpr int32_t kTweenyFrame = kTweenyUnitsPerSecond / 60;

// The running tweens' lengths: 0.5 s to 2 s.
float RunningDuration(int i) { return 0.5f + static_cast<float>(i % 7) * 0.25f; }

using TweenyMove = tweeny::tween<float, float, float>;

TweenyMove TweenyMoveTo(Vector3 end, float duration) {
  return tweeny::from(0.0f, 0.0f, 0.0f)
      .to(end.x, end.y, end.z)
      .during(static_cast<uint16_t>(duration * kTweenyUnitsPerSecond))
      .via(tweeny::easing::quadraticOut);
}

Tween MoveBody(Body* b, Vector3 end, float duration) {
  return Tweens::To([b] { return b->position; }, [b](Vector3 v) { b->position = v; }, end, duration);
}

// N fresh transforms in an empty scene, gone again with it.
class Scene {
 public:
  explicit Scene(int n) {
    engine::Engine::Get().Reset();
    for (int i = 0; i < n; ++i) transforms.push_back(engine::GameObject::Create("moved")->transform());
  }
  ~Scene() { engine::Engine::Get().Reset(); }
  std::vector<Transform*> transforms;
};

// One frame of N Vector3 tweens, all running (they yoyo forever), each made by START(i, end,
// duration) over what WRITTEN points at.
template <class Start>
void UpdateRunning(benchmark::State& state, const void* written, Start start) {
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i)
    start(i, Vector3{static_cast<float>(i), 1, 0}, RunningDuration(i)).SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) {
    Tweens::Update(kFrame, kFrame);
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * n);
  Tweens::KillAll();
  Tweens::Update(0, 0);
}

void BM_UpdateRunningTweens(benchmark::State& state) {
  std::vector<Body> bodies(state.range(0));
  UpdateRunning(state, bodies.data(), [&](int i, Vector3 end, float d) { return MoveBody(&bodies[i], end, d); });
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(1000)->Arg(10000);

// The same on real transforms moved by DOMove.
void BM_UpdateRunningTweenMoves(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  UpdateRunning(state, scene.transforms.data(),
                [&](int i, Vector3 end, float d) { return engine::DOMove(scene.transforms[i], end, d); });
}
BENCHMARK(BM_UpdateRunningTweenMoves)->Arg(1000)->Arg(10000);

// The same frames on tweeny: each tween stepped, its value handed to WRITE(i, value), and
// turned round at either end (tweeny has no loops of its own).
template <class Write>
void UpdateRunningTweeny(benchmark::State& state, const void* written, Write write) {
  const int n = static_cast<int>(state.range(0));
  std::vector<TweenyMove> tweens;
  tweens.reserve(n);
  for (int i = 0; i < n; ++i) tweens.push_back(TweenyMoveTo({static_cast<float>(i), 1, 0}, RunningDuration(i)));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      TweenyMove& t = tweens[i];
      const auto& v = t.step(kTweenyFrame);
      write(i, Vector3{v[0], v[1], v[2]});
      if (t.progress() >= 1)
        t.backward();
      else if (t.progress() <= 0)
        t.forward();
    }
    benchmark::DoNotOptimize(written);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_UpdateRunningTweeny(benchmark::State& state) {
  std::vector<Body> bodies(state.range(0));
  UpdateRunningTweeny(state, bodies.data(), [&](int i, Vector3 v) { bodies[i].position = v; });
}
BENCHMARK(BM_UpdateRunningTweeny)->Arg(1000)->Arg(10000);

// Tweeny's frames written to the transforms, as DOMove does.
void BM_UpdateRunningTweenyMoves(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  UpdateRunningTweeny(state, scene.transforms.data(), [&](int i, Vector3 v) { scene.transforms[i]->SetPosition(v); });
}
BENCHMARK(BM_UpdateRunningTweenyMoves)->Arg(1000)->Arg(10000);

// Starts a batch of tweens and steps them to their end, over and over: the cost of a tween's
// whole life, and how many heap allocations it takes once the pool has warmed up.
void BM_StartAndFinishTweens(benchmark::State& state) {
  constexpr int kBatch = 1000;
  std::vector<Body> bodies(kBatch);
  const auto batch = [&] {
    for (int i = 0; i < kBatch; ++i) MoveBody(&bodies[i], {1, 2, 3}, 0.1f).OnComplete([] {});
    Tweens::Update(0.2f, 0.2f);  // every tween finishes
    Tweens::Update(0, 0);        // and the finished are dropped
  };
  batch();  // warm-up: the pool and the lists grow to the batch
  long allocated = 0;
  for (auto _ : state) {
    const long before = bench::NewAllocations();
    batch();
    allocated += bench::NewAllocations() - before;
  }
  const double started = static_cast<double>(state.iterations()) * kBatch;
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["allocs_per_tween"] = static_cast<double>(allocated) / started;
}
BENCHMARK(BM_StartAndFinishTweens);

// The same lives on tweeny: made with a completion check, stepped past their end, dropped.
void BM_StartAndFinishTweeny(benchmark::State& state) {
  constexpr int kBatch = 1000;
  std::vector<Body> bodies(kBatch);
  std::vector<TweenyMove> tweens;
  tweens.reserve(kBatch);
  int completed = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      Body* b = &bodies[i];
      tweens.push_back(TweenyMoveTo({1, 2, 3}, 0.1f).onStep([b, &completed](TweenyMove& t, float x, float y, float z) {
        b->position = {x, y, z};
        if (t.progress() >= 1) ++completed;
        return false;
      }));
    }
    for (TweenyMove& t : tweens) t.step(static_cast<int32_t>(0.2f * kTweenyUnitsPerSecond));
    tweens.clear();
  }
  benchmark::DoNotOptimize(completed);
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_StartAndFinishTweeny);

// The same for a sequence of two tweens, an interval and a callback.
void BM_StartAndFinishSequences(benchmark::State& state) {
  constexpr int kBatch = 500;
  std::vector<Body> bodies(kBatch);
  const auto batch = [&] {
    for (int i = 0; i < kBatch; ++i)
      Tweens::Sequence()
          .Append(MoveBody(&bodies[i], {1, 2, 3}, 0.1f))
          .Join(MoveBody(&bodies[i], {3, 2, 1}, 0.05f))
          .AppendInterval(0.05f)
          .AppendCallback([] {});
    Tweens::Update(0.5f, 0.5f);
    Tweens::Update(0, 0);
  };
  batch();
  long allocated = 0;
  for (auto _ : state) {
    const long before = bench::NewAllocations();
    batch();
    allocated += bench::NewAllocations() - before;
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["allocs_per_sequence"] =
      static_cast<double>(allocated) / (static_cast<double>(state.iterations()) * kBatch);
}
BENCHMARK(BM_StartAndFinishSequences);

}  // namespace
