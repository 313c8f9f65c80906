#include "app/scenes/logo_scene.h"

#include "app/scenes/app_open_ad_loading.h"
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

  // The logo's own clock starts only once the loading screen lets the start-up go on.
  GameObject* logoObject = GameObject::Create("Logo");
  logoObject->SetActive(false);
  logoObject->AddComponent<LogoScene>()->_fade = cover;

  // The loading screen, over the logo while an app-open ad may come.
  Image* loading = scene_kit::FullScreen("Loading screen", page)->gameObject()->AddComponent<Image>();
  loading->color = scene_kit::kCream;
  RichText* loadingText = scene_kit::Text("Loading text", loading->transform(), "", 140, 1500, 800, 80, 54);
  loadingText->block.style.color = scene_kit::kCocoa;
  scene_kit::Localize(loadingText->gameObject(), "loading");
  auto* appOpen = GameObject::Create("App-open ad loading")->AddComponent<Quillborn::AppOpenAdLoading>();
  appOpen->m_loadingScreen = loading->gameObject();
  loading->gameObject()->SetActive(false);
  Ref<GameObject> held = logoObject;
  appOpen->m_StopApp.Subscribe(appOpen, [held] {
    if (held) held->SetActive(false);
  });
  appOpen->m_InitApp.Subscribe(appOpen, [held] {
    if (held) held->SetActive(true);
  });
}
