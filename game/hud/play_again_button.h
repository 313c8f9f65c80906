// The store's button that starts the next day: it pops up when the store is done and reloads
// the game scene through the front fade.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/shop_front/front_fade.h"

namespace Vorozedo {

class PlayAgainButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<FrontFade> _frontFade;
  // How the button pops in and out.
  struct Settings {
    float popDuration = 0.35f;  // seconds
    engine::Ease ease = engine::Ease::OutBack;
  };
  Settings settings;

  // Grows the button in and makes it pressable (true), or shrinks it away and hides it (false).
  void Pop(bool v);
  // Bound to the button.
  void ResetScene();

 private:
  engine::Tween pop_;
};

}  // namespace Vorozedo
