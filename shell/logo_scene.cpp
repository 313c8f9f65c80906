#include "shell/logo_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/tween/render_tweens.h"

void LogoScene::Start() {
  Invoke(_animTime, [this] { FadeOut(); });
  Invoke(_animTime + 0.5f, [this] { LoadScene(); });
}

void LogoScene::FadeOut() {
  if (engine::Image* fade = _fade.get()) engine::DOFade(fade, 1, 0.35f);
}

void LogoScene::LoadScene() { engine::SceneManager::LoadScene(_menuScene); }
