#include "game/ovens/oven_warning.h"

#include "engine/tween/render_tweens.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/kitchen/screen_manager.h"

namespace Vorozedo {

namespace {

ScreenManager* Screens() {
  GameManager* game = GameManager::Instance();
  return game ? game->screenManager.get() : nullptr;
}

void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

engine::Tween Fade(engine::Image* image, engine::Tween& running, float alpha, float time) {
  running.Complete();
  if (!image) return {};
  return engine::DOFade(image, alpha, time);
}

}  // namespace

void OvenWarning::Awake() {
  _activatedWarnings = 0;
  SetAlpha(_leftWarning.get(), 0);
  SetAlpha(_rightWarning.get(), 0);
}

void OvenWarning::Start() {
  // Arriving at a screen places the arrows anew, so that they never point at the screen the
  // player is already looking at.
  if (ScreenManager* screens = Screens())
    screens->OnEndChangeScreen.Subscribe(this, [this](GameScreen screen) { SetPositioning(screen); });
}

void OvenWarning::OnDestroy() {
  if (ScreenManager* screens = Screens()) screens->OnEndChangeScreen.UnsubscribeAll(this);
}

void OvenWarning::SetActive(bool value) {
  _activatedWarnings += value ? 1 : -1;
  if (_activatedWarnings < 0) _activatedWarnings = 0;
  SetPositioning();
}

void OvenWarning::SetPositioning() {
  const ScreenManager* screens = Screens();
  SetPositioning(screens ? screens->GetCurrentScreen() : GameScreen::delivery);
}

void OvenWarning::SetPositioning(GameScreen screen) {
  bool left = false;
  bool right = false;
  if (IsActive() && screen != GameScreen::oven) {
    switch (screen) {
      case GameScreen::ingredients: right = true; break;
      case GameScreen::delivery: left = true; break;
      default: return;
    }
  }
  _leftTween = Fade(_leftWarning.get(), _leftTween, left ? 1.0f : 0.0f, settings.fadeTime);
  _rightTween = Fade(_rightWarning.get(), _rightTween, right ? 1.0f : 0.0f, settings.fadeTime);
}

}  // namespace Vorozedo
