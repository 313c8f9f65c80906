#include "app/scenes/scenes.h"

#include "app/scenes/gallery_scene.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/logo_scene.h"
#include "app/scenes/menu_scene.h"
#include "app/scenes/popups_scene.h"
#include "app/scenes/reviews_scene.h"
#include "engine/core/scene_manager.h"

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Logo", BuildLogoScene);
  engine::SceneManager::RegisterScene("Menu", BuildMenuScene);
  engine::SceneManager::RegisterScene("Game", BuildGameScene);
  engine::SceneManager::RegisterScene("Gallery", BuildGalleryScene);
  engine::SceneManager::RegisterScene("Reviews", BuildReviewsScene);
  engine::SceneManager::RegisterScene("Popups", BuildPopUpsScene);
}

std::string FirstSceneName() { return "Logo"; }
