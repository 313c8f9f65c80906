// A pressable interface control: raises onClick when clicked while interactable, and tints
// its target graphic for its state — normal, highlighted (pointer over it), pressed or
// disabled — fading between the tints. The tints are the graphic's colour from then on:
// set them here rather than on the graphic.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_cancel_handler.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_enter_handler.h"
#include "engine/input/i_pointer_exit_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/ui/graphic.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerCancelHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // real seconds
  };

  bool interactable = true;
  ColorBlock colors;
  // The graphic tinted; the first Graphic on this object when not set.
  Ref<Graphic> targetGraphic;
  Event<> onClick;

  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  State state() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerCancel(const PointerEvent& e) override;

 private:
  Color TintFor(State s) const;
  void ApplyTint(bool instant);

  bool pressed_ = false;
  bool hovered_ = false;
  State shown_ = State::Normal;  // the state the tint is heading for
  Color fadeFrom_;
  float fade_ = 1;
};

}  // namespace engine
