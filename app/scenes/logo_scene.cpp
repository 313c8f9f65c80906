#include "app/scenes/logo_scene.h"

#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "shell/logo_scene.h"

using namespace engine;

void BuildLogoScene() {
  AddSharedManagers();
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  scene_kit::Brand(page, 560, 650);
  RichText* tagline = scene_kit::Text("Tagline", page, "", 140, 1440, 800, 80, 54);
  tagline->block.style.color = scene_kit::kCocoa;
  scene_kit::Localize(tagline->gameObject(), "tagline");

  // The cover that fades in before the menu takes over.
  Image* cover = scene_kit::FullScreen("Cover", page)->gameObject()->AddComponent<Image>();
  cover->color = Color{scene_kit::kCream.r, scene_kit::kCream.g, scene_kit::kCream.b, 0};

  auto* logo = GameObject::Create("Logo")->AddComponent<LogoScene>();
  logo->_fade = cover;
}
