#include "game/hud/pop_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"

namespace Vorozedo {

void PopButton::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
  if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!_button || !_rect) {
    engine::Log::Error("PopButton " + name() + ": no button or no interface rectangle; it stays where it is");
    return;
  }
  SetHide();
  _button->onClick.Subscribe(this, &PopButton::Press);
}

bool PopButton::isShown() const { return _button && _button->interactable; }

void PopButton::SetInteractable(bool on) {
  if (_button) _button->interactable = on;
}

float PopButton::HiddenX() const {
  const float width = _rect ? _rect->rect().width : 0;
  return _showFromLeft ? -width : width;
}

void PopButton::StopSlide() {
  slide_.Kill();
  slide_ = {};
}

void PopButton::SetHide() {
  StopSlide();
  if (_rect) _rect->SetAnchoredPosition({HiddenX(), _rect->anchoredPosition().y});
  SetInteractable(false);
}

void PopButton::SetShow() {
  StopSlide();
  if (_rect) _rect->SetAnchoredPosition({0, _rect->anchoredPosition().y});
  SetInteractable(true);
}

engine::Tween PopButton::Show() {
  if (!_button || !_rect || isShown()) return {};
  StopSlide();
  engine::Ref<PopButton> self = this;
  slide_ = engine::DOAnchorPosX(_rect, 0, kSlideDuration)
               .SetEase(engine::Ease::OutBack)
               .OnStart([self] {
                 if (self) self->gameObject()->SetActive(true);
               })
               .OnComplete([self] {
                 if (!self) return;
                 self->SetInteractable(true);
                 self->OnShow.Raise(self.get());
               });
  return slide_;
}

engine::Tween PopButton::Hide() {
  if (!_button || !_rect || !isShown()) return {};
  StopSlide();
  engine::Ref<PopButton> self = this;
  slide_ = engine::DOAnchorPosX(_rect, HiddenX(), kSlideDuration)
               .SetEase(engine::Ease::InBack)
               .OnStart([self] {
                 if (!self) return;
                 self->SetInteractable(false);
                 self->OnHide.Raise(self.get());
               })
               .OnComplete([self] {
                 if (self) self->gameObject()->SetActive(false);
               });
  return slide_;
}

void PopButton::Press() {
  OnPress.Raise(this);
  Hide();
}

}  // namespace Vorozedo
