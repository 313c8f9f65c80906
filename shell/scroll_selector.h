// A choice made by scrolling a snapping strip of panels: told each time a new panel settles
// in the middle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/snap_scroll_view.h"

class ScrollSelector : public engine::Component {
 public:
  // Set in the scene before the selector wakes.
  engine::Ref<engine::SnapScrollView> scroll;

  void Awake() override;

  virtual void PanelCentered(int curPanel, int prevPanel);
};
