#include "app/launcher.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/boot.h"
#include "app/command_line.h"
#include "app/scenes/scenes.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_loop.h"
#include "engine/platform/headless_backend.h"

namespace {

std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("Forno", "Forno");
  if (!path) return ".";
  std::string dir = path;
  SDL_free(path);
  return dir;
}

}  // namespace

int RunForno(const std::vector<std::string>& args) {
  using namespace engine;
  std::string error;
  std::optional<CommandLine> parsed = CommandLine::Parse(args, error);
  if (!parsed) {
    std::fprintf(stderr, "forno: %s (see --help)\n", error.c_str());
    return 2;
  }
  const CommandLine& cl = *parsed;
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("forno %s\n", FORNO_VERSION);
    return 0;
  }

  if (!cl.logFile.empty() && !Log::SetFile(cl.logFile)) {
    std::fprintf(stderr, "forno: cannot write the log file '%s'\n", cl.logFile.c_str());
    return 2;
  }

  uint32_t seed = cl.seed ? *cl.seed
                          : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  BootGame(cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir, seed, /*headless=*/true);
  std::string scene = cl.scene.empty() ? FirstSceneName() : cl.scene;
  if (!Engine::Get().HasScene(scene)) {
    std::fprintf(stderr, "forno: unknown scene '%s'\n", scene.c_str());
    ShutdownGame();
    Log::SetFile("");
    return 2;
  }
  Log::Info("Forno " + std::string(FORNO_VERSION) + ", data in " + Application::dataPath + ", seed " +
            std::to_string(seed));

  std::unique_ptr<Backend> backend = std::make_unique<HeadlessBackend>();
  if (!cl.headless) Log::Info("No window backend in this build; running headless");

  SceneManager::LoadScene(scene);
  RunAppLoop(*backend, cl.runSeconds);

  ShutdownGame();
  Log::SetFile("");
  return 0;
}
