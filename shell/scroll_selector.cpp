#include "shell/scroll_selector.h"

void ScrollSelector::Awake() {
  if (engine::SnapScrollView* view = scroll.get())
    view->OnPanelCentered.Subscribe(this, &ScrollSelector::PanelCentered);
}

void ScrollSelector::PanelCentered(int, int) {}
