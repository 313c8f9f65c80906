/*
 * Hides the shade at the start and later fades it on request.
 */
#include "game/customers/order_manager.h"

#include "engine/tween/render_tweens.h"

namespace Vorozedo {

void OrderManager::Awake() {
  if (!_fade) return;
  _fade->raycastTarget = false;
  _fade->color.a = 0;
}

void OrderManager::SetFade(float alpha, float time) {
  if (!_fade) return;
  // Otherwise two running fades would both write the shade's alpha.
  fadeTween_.Kill();
  fadeTween_ = engine::DOFade(_fade.get(), alpha, time).SetTarget(this);
}

}  // namespace Vorozedo
