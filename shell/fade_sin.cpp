#include "shell/fade_sin.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"

namespace {

template <class T>
engine::Tween Pulse(T* target, float maxValue, float minValue, float time) {
  return engine::Tweens::Sequence()
      .Append(engine::DOFade(target, maxValue, time))
      .Append(engine::DOFade(target, minValue, time))
      .SetLoops(-1);
}

}  // namespace

void FadeSin::Start() {
  if (_spriteRend) {
    _spriteRend->color.a = _minValue;
  } else if (_image) {
    _image->color.a = _minValue;
  }
  if (_text) _text->color.a = _minValue;
  StartFading();
}

void FadeSin::StartFading() {
  seq.Kill();
  if (_spriteRend) {
    seq = Pulse(_spriteRend.get(), _maxValue, _minValue, _time).SetEase(engine::Ease::InSine);
  } else if (_image) {
    seq = Pulse<engine::Graphic>(_image.get(), _maxValue, _minValue, _time);
  } else if (_text) {
    seq = Pulse(_text.get(), _maxValue, _minValue, _time);
  } else {
    engine::Log::Warning("FadeSin " + name() + ": no sprite, image or text to fade");
  }
}

void FadeSin::KillSeq() { seq.Kill(true); }
