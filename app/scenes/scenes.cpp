#include "app/scenes/scenes.h"

#include "engine/core/scene_manager.h"

void RegisterScenes() {
  // An empty scene: the engine runs, nothing is shown yet.
  engine::SceneManager::RegisterScene("Empty", [] {});
}

std::string FirstSceneName() { return "Empty"; }
