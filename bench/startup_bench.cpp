// From a fresh boot to the first drawn frame of a scene: the engine reset and the scenes
// registered, the scene built, its first frame run and drawn, as a launch does before the
// window first shows something. Each repetition boots again in a fresh data folder.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/boot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/render/render_pipeline.h"

namespace {

using namespace engine;

// The content folder beside the benchmark or a few levels above it, as a launch finds it.
std::string FindContent() {
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::exists(dir / "content" / "texts.csv")) return (dir / "content").string();
  return "content";
}

// Boots, loads SCENE and draws its first frame into an offscreen 540 x 960 picture.
void BootAndDrawFirstFrame(const std::string& scene, const std::string& dataDir) {
  BootGame(dataDir, 1, /*headless=*/true);
  static const std::string content = FindContent();
  Content::SetRoot(content);
  Screen::SetSize(540, 960);
  SceneManager::LoadScene(scene);
  Engine::Get().Frame(1.0 / 60);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  RenderPipeline pipeline;
  pipeline.DrawFrame(renderer);
  SDL_RenderPresent(renderer);
  pipeline.Release();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  ShutdownGame();
}

void BM_BootToFirstFrame(benchmark::State& state, const char* scene) {
  Log::SetEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "forno_startup_bench";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    BootAndDrawFirstFrame(scene, dir.string());
  }
  std::filesystem::remove_all(dir);
}
// The first repetition pays for reading and rasterising the art; the later ones show the
// rest of the work on its own.
BENCHMARK_CAPTURE(BM_BootToFirstFrame, Logo, "Logo")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BM_BootToFirstFrame, Game, "Game")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
