// A horizontal strip of equal panels that the player drags sideways. On release it glides to
// the nearest panel, or to the neighbour once the drag went far enough, and then tells which
// panel is centred. Sits on a touchable interface element that shows one panel at a time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class SnapScrollView : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  // The strip of panels: at anchored x 0 panel 0 is centred, at −panelWidth panel 1, and so on.
  Ref<RectTransform> content;
  float panelWidth = 1080;
  int panelCount = 1;
  // A drag longer than this share of a panel turns to the neighbour even short of halfway.
  float turnFraction = 0.2f;
  // How quickly the glide closes on its panel (share of the way per second, on real time).
  float snapSpeed = 12;

  // (current panel, previous panel), once a glide settles on a panel other than the last one.
  Event<int, int> OnPanelCentered;

  int currentPanel() const { return current_; }
  // Shows PANEL at once, without a notice.
  void SetStartingPanel(int panel);
  void GoToPanel(int panel);

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void Update() override;

 private:
  int Clamp(int panel) const;
  float X() const;
  void SetX(float x);

  int current_ = 0;
  int target_ = 0;
  bool dragging_ = false;
  bool gliding_ = false;
  float dragStartX_ = 0;
  Vector2 lastPointer_{};
};

}  // namespace engine
