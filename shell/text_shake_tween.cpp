#include "shell/text_shake_tween.h"

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"

void TextShakeTween::Awake() {
  if (!_shakeParent) _shakeParent = transform();
  _defaultScale = _shakeParent->localScale();
}

void TextShakeTween::SetText(const std::string& text, bool shake, float shakeMultiplier) {
  if (_text) {
    _text->SetText(text);
  } else {
    engine::Log::Warning("TextShakeTween " + name() + ": no text to show \"" + text + "\" in");
  }
  if (!shake || !_shakeParent) return;
  engine::Transform* parent = _shakeParent.get();
  engine::DOKill(parent, true);
  parent->SetLocalScale(_defaultScale);
  engine::Ref<engine::Transform> target = parent;
  const engine::Vector3 restScale = _defaultScale;
  engine::DOPunchScale(parent, _punch * shakeMultiplier, _duration, _vibrato, _elasticity).OnComplete([target, restScale] {
    if (target) target->SetLocalScale(restScale);
  });
}
