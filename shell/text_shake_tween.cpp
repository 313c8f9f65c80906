#include "shell/text_shake_tween.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

void TextShakeTween::Awake() {
  if (!_shakeParent) _shakeParent = transform();
  _defaultScale = _shakeParent->localScale();
}

const std::string& TextShakeTween::text() const {
  static const std::string kEmpty;
  return _text ? _text->text() : kEmpty;
}

void TextShakeTween::SetText(const std::string& text, bool shake, float shakeMultiplier) {
  if (_text) _text->SetText(text);
  engine::Transform* parent = _shakeParent.get();
  if (!shake || !parent) return;
  // A punch still running is completed first, so every punch starts from the stored scale.
  engine::Tweens::Kill(parent, true);
  parent->SetLocalScale(_defaultScale);
  engine::DOPunchScale(parent, _punch * shakeMultiplier, _duration, _vibrato, _elasticity)
      .OnComplete([ref = engine::Ref<engine::Transform>(parent), scale = _defaultScale] {
        if (ref) ref->SetLocalScale(scale);
      });
}
