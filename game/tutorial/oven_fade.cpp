/*
 * One tween drives a level between 0 and 1, and each picture's alpha is its built alpha times that
 * level, so Show and Hide can interrupt each other and carry on from the level reached.
 */
#include "game/tutorial/oven_fade.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/ovens/oven.h"
#include "game/tutorial/hand_movements.h"

namespace Vorozedo {

void OvenFade::Awake() {
  // A null picture still gets an entry, keeping full_ index for index with _parts.
  for (const auto& picture : _parts) full_.push_back(picture ? picture->color.a : 0);
  SetLevel(0);
}

void OvenFade::OnDestroy() { fade_.Kill(); }

void OvenFade::SetLevel(float level) {
  level_ = level;
  // A picture built at alpha 0.8 stands at 0.4 when the level is 0.5.
  for (size_t i = 0; i < _parts.size() && i < full_.size(); ++i)
    if (_parts[i]) _parts[i]->color.a = full_[i] * level;
}

void OvenFade::Show(const Oven* oven, float time) {
  shown_ = true;
  fade_.Kill();
  if (oven) transform()->SetPosition(oven->transform()->position());
  gameObject()->SetActive(true);
  if (_hand && oven && oven->ovenPivot) {
    _hand->transform()->SetPosition(oven->ovenPivot->position());
    _hand->StartSeq();
  }
  fade_ = engine::Tweens::To([this] { return level_; }, [this](float l) { SetLevel(l); }, 1, time).SetTarget(this);
}

void OvenFade::Hide(float time) {
  shown_ = false;
  fade_.Kill();
  fade_ = engine::Tweens::To([this] { return level_; }, [this](float l) { SetLevel(l); }, 0, time)
              .SetTarget(this)
              .OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Vorozedo
