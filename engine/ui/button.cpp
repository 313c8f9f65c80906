#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::Evaluate(gameObject()).interactable; }

Button::State Button::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

Color Button::TintFor(State s) const {
  switch (s) {
    case State::Normal: return colors.normal;
    case State::Highlighted: return colors.highlighted;
    case State::Pressed: return colors.pressed;
    case State::Disabled: return colors.disabled;
  }
  return colors.normal;
}

void Button::ApplyTint(bool instant) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  const State now = state();
  if (instant || colors.fadeDuration <= 0) {
    g->color = TintFor(now);
    shown_ = now;
    fade_ = 1;
    return;
  }
  if (now != shown_) {  // a new state fades in from wherever the colour is
    fadeFrom_ = g->color;
    shown_ = now;
    fade_ = 0;
  }
  if (fade_ >= 1) return;
  fade_ = Mathf::Clamp01(fade_ + Time::unscaledDeltaTime() / colors.fadeDuration);
  g->color = Color::Lerp(fadeFrom_, TintFor(now), fade_);
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyTint(true); }

void Button::Update() { ApplyTint(false); }

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  ApplyTint(true);
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = true; }
void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Button::OnPointerEnter(const PointerEvent&) { hovered_ = true; }
void Button::OnPointerExit(const PointerEvent&) { hovered_ = false; }
void Button::OnPointerCancel(const PointerEvent&) { pressed_ = hovered_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
