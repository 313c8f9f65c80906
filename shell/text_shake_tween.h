// Sets an interface text and gives its element a punch of scale, so a changing figure (the money
// counter) catches the eye. Every punch starts from the element's own scale.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/rich_text.h"

class TextShakeTween : public engine::Component {
 public:
  // The element punched; this object when not set.
  engine::Ref<engine::Transform> _shakeParent;
  engine::Ref<engine::RichText> _text;
  engine::Vector3 _punch{0.2f, 0.2f, 0.2f};
  float _duration = 0.25f;
  int _vibrato = 10;
  float _elasticity = 1;
  engine::Vector3 _defaultScale = engine::Vector3::one();

  void Awake() override;

  void SetText(const std::string& text, bool shake = true, float shakeMultiplier = 1);
  void SetText(const std::string& text, float shakeMultiplier) { SetText(text, true, shakeMultiplier); }
};
