#include "game/pizza/pizza_spreadable.h"

#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/touch_path.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void PizzaSpreadable::Awake() {
  SetActive(false);
  _touching = false;
  OnSpread.Subscribe(this, &PizzaSpreadable::ForwardSpread);
  for (const engine::Ref<engine::SpriteMask>& mask : _spriteMasks)
    if (mask) mask->SetEnabled(false);
}

int PizzaSpreadable::Settings::PatchCount() const {
  int n = 0;
  for (const PatchRing& r : rings) n += r.count;
  return n;
}

float PizzaSpreadable::GetProgress() const {
  return MaskCount() == 0 ? 0.0f : static_cast<float>(ActiveMaskCount) / static_cast<float>(MaskCount());
}

void PizzaSpreadable::SetActive(bool active) {
  SetEnabled(active);
  if (_collider) _collider->SetEnabled(active);
  if (!active) _touching = false;
}

void PizzaSpreadable::OnPointerDown(const engine::PointerEvent& e) {
  _touching = true;
  lastTouch_ = IngredientInputController::TouchWorld(e);
  CheckPath(lastTouch_, lastTouch_);
}

void PizzaSpreadable::OnDrag(const engine::PointerEvent& e) {
  if (!_touching) return;
  const engine::Vector2 touch = IngredientInputController::TouchWorld(e);
  CheckPath(lastTouch_, touch);
  lastTouch_ = touch;
}

void PizzaSpreadable::OnPointerUp(const engine::PointerEvent&) { _touching = false; }

void PizzaSpreadable::CheckPath(engine::Vector2 from, engine::Vector2 to) {
  if (!enabled()) return;
  for (const engine::Ref<engine::SpriteMask>& mask : _spriteMasks) {
    if (!mask || mask->enabled()) continue;
    if (touch_path::Distance(mask->transform()->position().xy(), from, to) <= settings.activationDistance)
      ActivateMask(*mask);
  }
}

void PizzaSpreadable::ActivateMask(engine::SpriteMask& mask) {
  mask.SetEnabled(true);
  ActiveMaskCount += 1;
  if (ActiveMaskCount == MaskCount()) FinishLayer();
  OnSpread.Raise(this);
  engine::DOPunchScale(mask.transform(), {_patchPunch, _patchPunch, 0}, _patchPunchDuration, 10, 1);
  GameManager* game = GameManager::Instance();
  if (game && game->ingredientManager) game->ingredientManager->SpendIngredient();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("ingredientSpread");
}

void PizzaSpreadable::FinishLayer() {
  if (_controller) _controller->Celebrate();
  if (MasksParent) MasksParent->SetActive(false);
  for (const engine::Ref<engine::SpriteRenderer>& sprite : _spreadableSprites)
    if (sprite) sprite->maskInteraction = engine::SpriteMaskInteraction::None;
}

void PizzaSpreadable::ForwardSpread(PizzaSpreadable*) {
  if (_controller) _controller->OnPlaceIngredient.Raise(_controller.get());
}

}  // namespace Vorozedo
