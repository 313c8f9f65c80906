// The can that throws the current pizza (or its box) away, a button on the kitchen's interface.
// The game controller shows it once a dough is shaped or a pizza leaves the oven and hides it
// otherwise. A thrown pizza flies into the can as it shrinks, and the kitchen goes back to the
// table for the next dough.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

class TrashCan : public engine::Component {
 public:
  // How the can feels; the only defaults.
  struct Settings {
    // Seconds the can takes to fade in or out.
    float fadeTime = 0.25f;
    // Seconds a thrown pizza or box takes to fly into the can, shrinking to nothing.
    float throwTime = 0.5f;
    // Degrees the lid is lifted by while something flies in.
    float lidOpenAngle = 28;
  } settings;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;
  // The can with its lid: one opacity, and whether it takes touches.
  engine::Ref<engine::CanvasGroup> _group;
  // The lid, lifted about its hinge while something flies in; optional.
  engine::Ref<engine::RectTransform> _lid;

  void Awake() override;
  // Fades in; touches are taken once the fade has ended.
  void Show();
  // Fades out; touches are ignored from the start.
  void Hide();
  // The can's click: throws the active pizza, or its box, away.
  void Tosh();
  bool isShown() const { return shown_; }
  bool throwing() const { return throwing_; }
  // Where a thrown object flies to: the can's mouth in the world under the main camera.
  engine::Vector3 MouthInWorld(float z) const;

 private:
  void Fade(float alpha);
  void AnimateLid();
  bool shown_ = false;
  bool throwing_ = false;
};

}  // namespace Vorozedo
