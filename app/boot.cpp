#include "app/boot.h"

#include "app/scenes/scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/sorting_layers.h"
#include "engine/prefs/player_prefs.h"

void BootGame(const std::string& dataDir, uint32_t seed, bool headless) {
  using namespace engine;
  Engine::Get().Reset();
  Application::ResetForTests();
  Screen::ResetForTests();
  SortingLayers::Reset();
  Input::Reset();
  EventSystem::Reset();
  EventSystem::Install();
  Random::InitState(seed);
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
