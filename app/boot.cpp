#include "app/boot.h"

#include "app/scenes/scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/engine_state.h"
#include "engine/prefs/player_prefs.h"

void BootGame(const std::string& dataDir, uint32_t seed, bool headless) {
  using namespace engine;
  ResetEngineState();
  Random::InitState(seed);
  Application::version = FORNO_VERSION;
  Application::dataPath = dataDir;
  PlayerPrefs::Open(dataDir);
  AudioSystem::Init(headless);
  RegisterScenes();
}

void ShutdownGame() {
  engine::Engine::Get().Reset();
  engine::AudioSystem::Shutdown();
  engine::PlayerPrefs::Close();
}
