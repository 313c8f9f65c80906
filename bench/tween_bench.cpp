// Tween system costs: stepping many running tweens per frame, and heap allocations per tween
// started and finished once the pool is warm (counted by replacing the global operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tweens.h"

namespace {

std::atomic<long> allocations{0};

// Out of line so the compiler does not pair the replaced new and delete with malloc and free.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using engine::Tween;
using engine::Tweens;
using engine::Vector3;

struct Body {
  Vector3 position;
};

constexpr float kFrame = 1.0f / 60;

Tween MoveBody(Body* b, Vector3 end, float duration) {
  return Tweens::To([b] { return b->position; }, [b](Vector3 v) { b->position = v; }, end, duration);
}

// One frame of N Vector3 tweens, all running (they yoyo forever).
void BM_UpdateRunningTweens(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Body> bodies(n);
  for (int i = 0; i < n; ++i)
    MoveBody(&bodies[i], {static_cast<float>(i), 1, 0}, 0.5f + static_cast<float>(i % 7) * 0.25f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) {
    Tweens::Update(kFrame, kFrame);
    benchmark::DoNotOptimize(bodies.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  Tweens::KillAll();
  Tweens::Update(0, 0);
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(1000)->Arg(10000);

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
    const long before = allocations.load(std::memory_order_relaxed);
    batch();
    allocated += allocations.load(std::memory_order_relaxed) - before;
  }
  const double started = static_cast<double>(state.iterations()) * kBatch;
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["allocs_per_tween"] = static_cast<double>(allocated) / started;
}
BENCHMARK(BM_StartAndFinishTweens);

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
    const long before = allocations.load(std::memory_order_relaxed);
    batch();
    allocated += allocations.load(std::memory_order_relaxed) - before;
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["allocs_per_sequence"] =
      static_cast<double>(allocated) / (static_cast<double>(state.iterations()) * kBatch);
}
BENCHMARK(BM_StartAndFinishSequences);

}  // namespace
