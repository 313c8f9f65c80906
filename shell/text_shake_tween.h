// A text that punches its parent's scale when it changes: the money counter's shaking text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/rich_text.h"

class TextShakeTween : public engine::Component {
 public:
  // The element that is punched; this object's when not set.
  engine::Ref<engine::Transform> _shakeParent;
  engine::Ref<engine::RichText> _text;
  engine::Vector3 _punch{0.2f, 0.2f, 0.2f};
  float _duration = 0.25f;
  int _vibrato = 10;
  float _elasticity = 1;

  void Awake() override;

  void SetText(const std::string& text, bool shake = true, float shakeMultiplier = 1);
  void SetText(const std::string& text, float shakeMultiplier) { SetText(text, true, shakeMultiplier); }
  const std::string& text() const;
  engine::Vector3 defaultScale() const { return _defaultScale; }

 private:
  engine::Vector3 _defaultScale{1, 1, 1};
};
