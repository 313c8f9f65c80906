#include "app/scenes/scenes.h"

#include "app/scenes/gallery_scene.h"
#include "app/scenes/game_scene.h"
#include "engine/core/scene_manager.h"

void RegisterScenes() {
  // An empty scene: the engine runs, nothing is shown yet.
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::RegisterScene("Game", BuildGameScene);
  engine::SceneManager::RegisterScene("Gallery", BuildGalleryScene);
}

std::string FirstSceneName() { return "Empty"; }
