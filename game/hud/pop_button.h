// A button that waits beside the screen and slides in from its side when wanted: the kitchen's
// navigation buttons and several in-game buttons. It is pressable exactly while it counts as shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

class PopButton : public engine::Component {
 public:
  // The button and its rectangle; both default to this object's own.
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RectTransform> _rect;
  // Hidden at x = −width when true, at x = +width when false.
  bool _showFromLeft = true;

  engine::Event<PopButton*> OnShow;  // the slide-in has finished
  engine::Event<PopButton*> OnHide;  // the slide-out starts
  engine::Event<PopButton*> OnPress;

  static constexpr float kSlideDuration = 0.25f;

  // The button's interactable flag: on only between a finished slide-in and the next slide-out.
  bool isShown() const;

  void Awake() override;

  // Each returns the slide, or no tween when the button already is where it is asked to go.
  engine::Tween Show();
  engine::Tween Hide();
  // At once, without sliding.
  void SetShow();
  void SetHide();
  void Press();

 private:
  float HiddenX() const;
  void SetInteractable(bool on);
  // Ends a slide still running, so a slide-out that is overtaken cannot hide the button afterwards.
  void StopSlide();

  engine::Tween slide_;
};

}  // namespace Vorozedo
