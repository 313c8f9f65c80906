#include "engine/ui/snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

int SnapScrollView::Clamp(int panel) const { return std::clamp(panel, 0, std::max(panelCount - 1, 0)); }

float SnapScrollView::X() const { return content ? content->anchoredPosition().x : 0.0f; }

void SnapScrollView::SetX(float x) {
  if (RectTransform* strip = content.get()) strip->SetAnchoredPosition({x, strip->anchoredPosition().y});
}

void SnapScrollView::SetStartingPanel(int panel) {
  current_ = target_ = Clamp(panel);
  gliding_ = false;
  SetX(-panelWidth * static_cast<float>(current_));
}

void SnapScrollView::GoToPanel(int panel) {
  target_ = Clamp(panel);
  gliding_ = true;
}

void SnapScrollView::OnPointerDown(const PointerEvent& e) {
  dragging_ = true;
  gliding_ = false;
  dragStartX_ = X();
  lastPointer_ = e.canvasPosition;
}

void SnapScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  const float lowest = -panelWidth * static_cast<float>(Clamp(panelCount - 1));
  SetX(std::clamp(X() + e.canvasPosition.x - lastPointer_.x, lowest, 0.0f));
  lastPointer_ = e.canvasPosition;
}

void SnapScrollView::OnPointerUp(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  if (panelWidth <= 0) return;
  const int start = static_cast<int>(std::lround(-dragStartX_ / panelWidth));
  int panel = static_cast<int>(std::lround(-X() / panelWidth));
  const float dragged = X() - dragStartX_;
  if (panel == start && std::fabs(dragged) > turnFraction * panelWidth) panel += dragged < 0 ? 1 : -1;
  GoToPanel(panel);
}

void SnapScrollView::Update() {
  if (!gliding_ || dragging_) return;
  const float goal = -panelWidth * static_cast<float>(target_);
  const float x = X();
  if (std::fabs(goal - x) > 0.5f) {
    SetX(x + (goal - x) * std::min(1.0f, snapSpeed * Time::unscaledDeltaTime()));
    return;
  }
  SetX(goal);
  gliding_ = false;
  if (target_ == current_) return;
  const int previous = current_;
  current_ = target_;
  OnPanelCentered.Raise(current_, previous);
}

}  // namespace engine
