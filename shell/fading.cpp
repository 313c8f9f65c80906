#include "shell/fading.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"

void Fading::Awake() {
  if (!_im) _im = GetComponent<engine::Image>();
}

void Fading::Start() {
  if (!_im) {
    engine::Log::Warning("Fading " + name() + ": no image to fade");
    return;
  }
  FadeTo(_max);
}

void Fading::Fade() {
  if (!_im) return;
  FadeTo(_state ? _max : _min);
}

void Fading::FadeTo(float alpha) {
  engine::DOFade(_im.get(), alpha, _time);
  _state = !_state;
  Invoke(_time, [this] { Fade(); });
}
