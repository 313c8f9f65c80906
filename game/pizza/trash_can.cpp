#include "game/pizza/trash_can.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void TrashCan::Awake() {
  if (_button) _button->onClick.Subscribe(this, &TrashCan::Tosh);
  if (_group) {
    _group->alpha = 0;
    _group->blocksRaycasts = false;
  }
}

void TrashCan::Fade(float alpha) {
  if (!_group) return;
  engine::DOKill(_group.get());
  engine::Tween fade = engine::DOFade(_group.get(), alpha, 0.25f);
  if (alpha > 0)
    fade.OnComplete([this] {
      if (_group && shown_) _group->blocksRaycasts = true;
    });
}

void TrashCan::Show() {
  shown_ = true;
  Fade(1);
}

void TrashCan::Hide() {
  shown_ = false;
  if (_group) _group->blocksRaycasts = false;
  Fade(0);
}

void TrashCan::Tosh() { engine::Log::Info("Trash can: throwing pizzas away is not in yet"); }

}  // namespace Vorozedo
