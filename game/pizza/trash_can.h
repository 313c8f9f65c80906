// The can that throws the current pizza away, a button on the kitchen's interface. The game
// controller shows it when a dough is shaped or a pizza leaves the oven and hides it otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Vorozedo {

class TrashCan : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _image;
  // The can with its lid: one opacity, and whether it takes touches.
  engine::Ref<engine::CanvasGroup> _group;

  void Awake() override;
  // Fades in; touches are taken once the fade has ended.
  void Show();
  // Fades out; touches are ignored from the start.
  void Hide();
  // The can's click: throws the pizza away (comes with boxing and trash).
  void Tosh();
  bool isShown() const { return shown_; }

 private:
  void Fade(float alpha);
  bool shown_ = false;
};

}  // namespace Vorozedo
