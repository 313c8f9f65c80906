#include "game/menu/adjust_button.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "shell/constants.h"

namespace Vorozedo {

namespace {
constexpr float kPageWidth = 1080;  // the interface canvas's reference width
}

void AdjustButton::Start() {
  engine::RectTransform* rt = engine::RectTransform::Of(transform());
  if (!rt) return;
  const float w = rt->rect().width;
  const float y = rt->anchoredPosition().y;
  _originalPosition = {Inwards() * w / 2, y};
  _alterPosition = {Inwards() * (kPageWidth - w / 2), y};
  rt->SetAnchoredPosition({0, y});  // half out of view
}

void AdjustButton::MoveFirst() {
  if (engine::RectTransform* rt = engine::RectTransform::Of(transform())) {
    engine::DOAnchorPosX(rt, _originalPosition.x, Constants::MENU_DELAY).SetEase(engine::Ease::OutBack);
  }
}

void AdjustButton::Move() {
  SlideTo(_state ? _originalPosition.x : _alterPosition.x, _state ? 1.0f : -1.0f);
  _state = !_state;
}

void AdjustButton::Tuck(bool away) {
  engine::RectTransform* rt = engine::RectTransform::Of(transform());
  if (!rt) return;
  SlideTo(away ? -Inwards() * rt->rect().width : _originalPosition.x, 1.0f);
}

void AdjustButton::SlideTo(float x, float faceX) {
  engine::RectTransform* rt = engine::RectTransform::Of(transform());
  if (!rt) return;
  engine::DOKill(rt, true);
  engine::DOAnchorPosX(rt, x, Constants::MENU_DELAY);
  engine::Vector3 scale = rt->localScale();
  scale.x = faceX * std::abs(scale.x);
  rt->SetLocalScale(scale);
}

}  // namespace Vorozedo
