// The game scene frame by frame, as a day plays: drawn onto a software screen (the first ten
// seconds, the shop front's opening zoom among them), and headless with nothing drawn (how
// much faster than real time a day runs). A counting allocator reports the allocations per
// drawn frame once the scene has settled. FORNO_BENCH_FRAMES=1 lists the frames over 16.7 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/boot.h"
#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/render/render_pipeline.h"

// Every malloc in the process is counted (operator new lands here too), SDL's own included.
namespace {
std::atomic<long> allocations{0};
}  // namespace

extern "C" void* __libc_malloc(size_t size);  // NOLINT: glibc's own allocator
extern "C" void* malloc(size_t size) {        // NOLINT: counts and hands on
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 60;

std::string FindContent() {
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::exists(dir / "content" / "texts.csv")) return (dir / "content").string();
  return "content";
}

// A fresh boot into the game scene, in a fresh data folder, on a 540 x 960 screen.
void BootGameScene(const std::filesystem::path& dir) {
  Log::SetEcho(false);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  BootGame(dir.string(), 1, /*headless=*/true);
  Content::SetRoot(FindContent());
  Screen::SetSize(540, 960);
  SceneManager::LoadScene("Game");
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Ten seconds of the game scene drawn frame by frame: the slowest frame after the first, how
// many frames miss 60 Hz, and the allocations of a settled frame.
void BM_GameSceneDrawnFrames(benchmark::State& state) {
  constexpr int kFrames = 600, kSettled = 120;
  const auto dir = std::filesystem::temp_directory_path() / "forno_day_bench";
  for (auto _ : state) {
    BootGameScene(dir);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    RenderPipeline pipeline;
    const int rasterisedBefore = ArtLibrary::rasterisations();
    const int drawingBefore = ArtLibrary::drawingThreadRasterisations();
    double first = 0, slowest = 0;
    int late = 0, lateRasterising = 0;
    long settledAllocations = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const long allocatedBefore = allocations.load();
      const int drawingRasters = ArtLibrary::drawingThreadRasterisations();
      const Clock::time_point start = Clock::now();
      Engine::Get().Frame(kStep);
      pipeline.DrawFrame(renderer);
      SDL_RenderFlush(renderer);
      const double ms = Milliseconds(Clock::now() - start);
      if (frame >= kFrames - kSettled) settledAllocations += allocations.load() - allocatedBefore;
      if (frame == 0) {
        first = ms;
        continue;
      }
      slowest = std::max(slowest, ms);
      if (ms <= 1000.0 / 60) continue;
      ++late;
      const int rastered = ArtLibrary::drawingThreadRasterisations() - drawingRasters;
      lateRasterising += rastered > 0 ? 1 : 0;
      if (std::getenv("FORNO_BENCH_FRAMES"))
        std::fprintf(stderr, "frame %d: %.1f ms, %d pictures rasterised while drawing\n", frame, ms, rastered);
    }
    state.counters["first_ms"] = first;
    state.counters["slowest_after_first_ms"] = slowest;
    state.counters["frames_over_16.7ms"] = late;
    state.counters["late_frames_rasterising"] = lateRasterising;
    state.counters["rasterisations"] = ArtLibrary::rasterisations() - rasterisedBefore;
    state.counters["rasterised_while_drawing"] = ArtLibrary::drawingThreadRasterisations() - drawingBefore;
    state.counters["allocs_per_settled_frame"] = static_cast<double>(settledAllocations) / kSettled;
    pipeline.Release();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ShutdownGame();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSceneDrawnFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// A minute of the game scene with nothing drawn, after its first ten seconds: how many times
// faster than real time it runs.
void BM_GameSceneHeadlessMinute(benchmark::State& state) {
  constexpr int kWarm = 600, kFrames = 3600;
  const auto dir = std::filesystem::temp_directory_path() / "forno_day_bench";
  for (auto _ : state) {
    BootGameScene(dir);
    for (int frame = 0; frame < kWarm; ++frame) Engine::Get().Frame(kStep);
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) Engine::Get().Frame(kStep);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["times_real_time"] = kFrames * kStep / seconds;
    state.counters["frame_us"] = seconds * 1e6 / kFrames;
    ShutdownGame();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSceneHeadlessMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
