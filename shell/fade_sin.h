// Pulses the opacity of a sprite, an image or a world text between two alphas, without end.
// Only the first of the three that is set pulses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

class FadeSin : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRend;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::WorldText> _text;
  float _time = 1;  // seconds of each half of the pulse
  float _maxValue = 1;
  float _minValue = 0;
  engine::Tween seq;

  void Start() override;

  void StartFading();
  // Stops the pulse, leaving the faded element at the pulse's end.
  void KillSeq();
};
