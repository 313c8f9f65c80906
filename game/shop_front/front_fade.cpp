#include "game/shop_front/front_fade.h"

#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/ads_central.h"
#include "shell/scene_loader.h"

namespace Vorozedo {

void FrontFade::Awake() {
  if (engine::CanvasGroup* cover = _canvasGroup.get()) {
    cover->alpha = 0;
    cover->blocksRaycasts = false;
  }
}

void FrontFade::CoverBlocking() {
  if (engine::CanvasGroup* cover = _canvasGroup.get()) {
    cover->alpha = 0;
    cover->blocksRaycasts = true;
  }
}

void FrontFade::Load(const std::string& scene) {
  engine::Tweens::KillAll(false);
  if (SceneLoader* loader = SceneLoader::Instance()) {
    loader->LoadScene(scene);
  } else {
    engine::SceneManager::LoadScene(scene);
  }
}

void FrontFade::AppearAndGame(bool menu) {
  CoverBlocking();
  engine::Tween sequence = engine::Tweens::Sequence();
  if (menu && _canvasGroup) {
    sequence.Append(engine::DOFade(_canvasGroup.get(), 1, _fadeDuration));
    sequence.AppendInterval(_resetDelay);
  } else if (menu) {
    sequence.AppendInterval(_fadeDuration + _resetDelay);
  }
  sequence.AppendInterval(_resetDelay);
  sequence.AppendCallback([scene = _gameSceneId] { Load(scene); });
}

void FrontFade::AppearAndMenu() {
  CoverBlocking();
  if (AdsCentral* ads = AdsCentral::Instance()) ads->HideBanner();
  engine::Tween sequence = engine::Tweens::Sequence();
  if (_canvasGroup) {
    sequence.Append(engine::DOFade(_canvasGroup.get(), 1, _fadeDuration));
  } else {
    sequence.AppendInterval(_fadeDuration);
  }
  sequence.AppendCallback([scene = _menuSceneId] { Load(scene); });
}

void FrontFade::AppearAndStore() {
  engine::Tweens::DelayedCall(_resetDelay, [scene = _storeSceneId] { Load(scene); });
}

}  // namespace Vorozedo
