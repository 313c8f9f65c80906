// The game scene frame by frame, as a day plays: drawn onto a software screen or into a window
// (a whole day from the shop front's opening zoom to its closing, the camera going round every
// station; the window's run needs a display, e.g. xvfb-run),
// and headless with nothing drawn (how much faster than real time a day runs, idle and played by
// the player bot). A counting
// allocator reports the allocations per drawn frame once the scene has settled, and the
// process's peak memory is read at the end. FORNO_BENCH_FRAMES=1 lists the frames over 16.7 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/bot/player_bot.h"
#include "app/scenes/scenes.h"
#include "bench/counting_allocator.h"
#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/data/content.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/render/render_pipeline.h"
#include "game/kitchen/screen_manager.h"
#include "sdk/ads_sandbox/sandbox_settings.h"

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

// A fresh boot into SCENE, in a fresh data folder, on a 540 x 960 screen.
void BootInto(const std::filesystem::path& dir, const std::string& scene = "Game") {
  Log::SetEcho(false);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  BootGame(dir.string(), 1, /*headless=*/true);
  Content::SetRoot(FindContent());
  Screen::SetSize(540, 960);
  SceneManager::LoadScene(scene);
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The process's peak resident memory so far, in MiB.
double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What a drawn day is drawn on: a software screen, or a window on the display (its renderer
// presenting every frame, without waiting for the display's refresh).
struct DrawTarget {
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;

  static DrawTarget Software() {
    DrawTarget t;
    t.surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    t.renderer = SDL_CreateSoftwareRenderer(t.surface);
    return t;
  }
  static DrawTarget Window() {
    DrawTarget t;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      SDL_SetError("no display");
      return t;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return t;
    t.window = SDL_CreateWindow("forno bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    // The renderer the game itself would choose in its window.
    if (t.window) t.renderer = engine::SdlWindowBackend::CreateRenderer(t.window);
    return t;
  }
  void Present() const {
    if (window)
      SDL_RenderPresent(renderer);
    else
      SDL_RenderFlush(renderer);
  }
  void Close() const {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// A whole day of the game scene drawn frame by frame, the camera moving on a station every
// few seconds once the shop front has opened: the slowest frame after the first and the 99th
// percentile, how many frames miss 60 Hz, and the allocations of a settled frame.
void PlayDrawnDay(benchmark::State& state, DrawTarget (*open)()) {
  constexpr int kFrames = 170 * 60, kSettled = 120, kFirstMove = 10 * 60, kMoveEvery = 4 * 60;
  const auto dir = std::filesystem::temp_directory_path() / "forno_day_bench";
  for (auto _ : state) {
    BootInto(dir);
    const DrawTarget target = open();
    if (!target.renderer) {
      state.SkipWithError((std::string("nothing to draw on: ") + SDL_GetError()).c_str());
      target.Close();
      ShutdownGame();
      break;
    }
    SDL_Renderer* renderer = target.renderer;
    RenderPipeline pipeline;
    const int rasterisedBefore = ArtLibrary::rasterisations();
    const int drawingBefore = ArtLibrary::drawingThreadRasterisations();
    std::vector<double> times;
    times.reserve(kFrames);
    int lateRasterising = 0;
    long settledAllocations = 0, settledNew = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Settled: the last frames before the first move, with the shop front long open.
      const bool settled = frame >= kFirstMove - kSettled && frame < kFirstMove;
      if (frame >= kFirstMove && (frame - kFirstMove) % kMoveEvery == 0)
        if (auto* screens = Engine::Get().FindObjectOfType<Vorozedo::ScreenManager>()) screens->NextScreen();
      const long allocatedBefore = bench::Mallocs(), newBefore = bench::NewAllocations();
      const int drawingRasters = ArtLibrary::drawingThreadRasterisations();
      const Clock::time_point start = Clock::now();
      Engine::Get().Frame(kStep);
      pipeline.DrawFrame(renderer);
      target.Present();
      const double ms = Milliseconds(Clock::now() - start);
      if (settled) {
        settledAllocations += bench::Mallocs() - allocatedBefore;
        settledNew += bench::NewAllocations() - newBefore;
      }
      times.push_back(ms);
      if (frame == 0 || ms <= 1000.0 / 60) continue;
      const int rastered = ArtLibrary::drawingThreadRasterisations() - drawingRasters;
      lateRasterising += rastered > 0 ? 1 : 0;
      if (std::getenv("FORNO_BENCH_FRAMES"))
        std::fprintf(stderr, "frame %d: %.1f ms, %d pictures rasterised while drawing\n", frame, ms, rastered);
    }
    state.counters["first_ms"] = times.front();
    times.erase(times.begin());
    state.counters["frames_over_16.7ms"] =
        static_cast<double>(std::count_if(times.begin(), times.end(), [](double ms) { return ms > 1000.0 / 60; }));
    std::sort(times.begin(), times.end());
    state.counters["slowest_after_first_ms"] = times.back();
    state.counters["p99_after_first_ms"] = times[times.size() * 99 / 100];
    state.counters["late_frames_rasterising"] = lateRasterising;
    state.counters["rasterisations"] = ArtLibrary::rasterisations() - rasterisedBefore;
    state.counters["rasterised_while_drawing"] = ArtLibrary::drawingThreadRasterisations() - drawingBefore;
    state.counters["allocs_per_settled_frame"] = static_cast<double>(settledAllocations) / kSettled;
    state.counters["engine_allocs_per_settled_frame"] = static_cast<double>(settledNew) / kSettled;
    state.counters["peak_rss_mib"] = PeakMiB();
    pipeline.Release();
    target.Close();
    ShutdownGame();
  }
  std::filesystem::remove_all(dir);
}

void BM_GameSceneDrawnDay(benchmark::State& state) { PlayDrawnDay(state, DrawTarget::Software); }
BENCHMARK(BM_GameSceneDrawnDay)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same in a window, with the renderer the window would choose (under Xvfb: Mesa's).
void BM_GameSceneWindowDay(benchmark::State& state) { PlayDrawnDay(state, DrawTarget::Window); }
BENCHMARK(BM_GameSceneWindowDay)->Unit(benchmark::kMillisecond)->Iterations(1);

// A minute of the game scene with nothing drawn, after its first ten seconds: how many times
// faster than real time it runs.
void BM_GameSceneHeadlessMinute(benchmark::State& state) {
  constexpr int kWarm = 600, kFrames = 3600;
  const auto dir = std::filesystem::temp_directory_path() / "forno_day_bench";
  for (auto _ : state) {
    BootInto(dir);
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

// A whole 150-second day played by the player bot headless, as fast as it runs, from a fresh
// start as `forno --headless --autoplay` plays it (no adverts): the first day, the tutorial's
// short one, is played untimed; the second is timed from its end to the second's, store and
// next day's button included. Reported as game seconds per wall second.
void BM_BotPlaysAHeadlessDay(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "forno_bot_day_bench";
  for (auto _ : state) {
    BootInto(dir, FirstSceneName());
    for (sdk::ads_sandbox::FormatSettings& format : sdk::ads_sandbox::Settings().formats) format.fillRate = 0;
    bot::PlayerBot player(
        {2, 1, bot::Skill::perfect}, [] { return Engine::Get().Frame(bot::Fingers::kFrame), true; },
        bot::PointerSink::EngineInput());
    Clock::time_point firstEnded;
    double firstEndedAt = 0, wallSeconds = 0, gameSeconds = 0;
    const bot::PlayerBot::Result result = player.Play([&](const bot::DayRecord&) {
      if (firstEndedAt == 0) {
        firstEnded = Clock::now();
        firstEndedAt = Time::unscaledTimeAsDouble();
        return;
      }
      wallSeconds = std::chrono::duration<double>(Clock::now() - firstEnded).count();
      gameSeconds = Time::unscaledTimeAsDouble() - firstEndedAt;
    });
    ShutdownGame();
    if (!result.finished || wallSeconds <= 0) {
      state.SkipWithError(("the bot did not finish its days: " + result.waitingFor).c_str());
      break;
    }
    state.counters["game_seconds"] = gameSeconds;
    state.counters["wall_ms"] = wallSeconds * 1000;
    state.counters["game_seconds_per_wall_second"] = gameSeconds / wallSeconds;
    state.counters["peak_rss_mib"] = PeakMiB();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BotPlaysAHeadlessDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
