// The can that throws the current pizza away. The game controller shows it when a dough is
// shaped or a pizza leaves the oven and hides it otherwise; for now showing only fades the
// can's picture and lets it take touches.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace Vorozedo {

class TrashCan : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _image;
  engine::Ref<engine::SpriteRenderer> _lid;

  void Awake() override;
  void Show();
  void Hide();
  // The can's click: throws the pizza away (comes with boxing and trash).
  void Tosh();
  bool isShown() const { return shown_; }

 private:
  void FadeTo(float alpha);
  bool shown_ = false;
};

}  // namespace Vorozedo
