// The burn warning on the other kitchen screens: while at least one oven's burn alarm rings, an
// arrow at the screen's left or right edge points the way to the ovens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace engine {
class Image;
}  // namespace engine

namespace Vorozedo {

// The designer's warning values (data/ovens.json).
struct OvenWarningSettings {
  // Seconds an arrow takes to fade in or out.
  float fadeTime = 0.25f;
};

class OvenWarning : public engine::Component {
 public:
  // Scene data: the arrow shown on the delivery screen, the one shown on the ingredients screen.
  engine::Ref<engine::Image> _leftWarning;
  engine::Ref<engine::Image> _rightWarning;
  OvenWarningSettings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // One ringing oven more (true) or fewer (false).
  void SetActive(bool value);
  bool IsActive() const { return _activatedWarnings > 0; }
  int activatedWarnings() const { return _activatedWarnings; }
  // Places the arrows for the screen the kitchen shows now.
  void SetPositioning();
  void SetPositioning(GameScreen screen);

 private:
  engine::Tween _leftTween;
  engine::Tween _rightTween;
  int _activatedWarnings = 0;
};

}  // namespace Vorozedo
