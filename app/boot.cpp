#include "app/boot.h"

#include "app/scenes/scenes.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"

void BootGame(const std::string& dataDir, uint32_t seed) {
  using namespace engine;
  Engine::Get().Reset();
  Application::ResetForTests();
  Random::InitState(seed);
  Application::dataPath = dataDir;
  PlayerPrefs::Open(dataDir);
  RegisterScenes();
}

void ShutdownGame() {
  engine::Engine::Get().Reset();
  engine::PlayerPrefs::Close();
}
