// The veil a tutorial lays over the kitchen round one oven: it darkens everything but the oven
// and shows a hand pulling the pizza out, fading in when shown and out before it goes away.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Vorozedo {

class Oven;
class RemoveFromOvenHandMovement;

class OvenFade : public engine::Component {
 public:
  // The pictures faded together, each up to the alpha it was built with; the hand among them.
  std::vector<engine::Ref<engine::SpriteRenderer>> _parts;
  engine::Ref<RemoveFromOvenHandMovement> _hand;

  void Awake() override;
  void OnDestroy() override;

  // Centres the veil on OVEN (when given), puts the hand on its pizza and fades in over TIME.
  void Show(const Oven* oven, float time);
  // Fades out over TIME, then goes away.
  void Hide(float time);
  bool shown() const { return shown_; }

 private:
  void SetLevel(float level);

  std::vector<float> full_;
  float level_ = 0;
  bool shown_ = false;
  engine::Tween fade_;
};

}  // namespace Vorozedo
