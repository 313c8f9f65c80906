#include "game/pizza/trash_can.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void TrashCan::Awake() {
  for (engine::SpriteRenderer* r : {_image.get(), _lid.get()})
    if (r) r->color.a = 0;
}

void TrashCan::FadeTo(float alpha) {
  for (engine::SpriteRenderer* r : {_image.get(), _lid.get()}) {
    if (!r) continue;
    engine::DOKill(r);
    engine::DOFade(r, alpha, 0.25f);
  }
}

void TrashCan::Show() {
  shown_ = true;
  FadeTo(1);
}

void TrashCan::Hide() {
  shown_ = false;
  FadeTo(0);
}

void TrashCan::Tosh() { engine::Log::Info("Trash can: throwing pizzas away is not in yet"); }

}  // namespace Vorozedo
