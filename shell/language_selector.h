// The language picker: one panel per language, in LanguageCode order. The centred panel is the
// language at once; the preferences get it with the next save.
#pragma once

#include "shell/scroll_selector.h"

class LanguageSelector : public ScrollSelector {
 public:
  void Awake() override;
  void PanelCentered(int curPanel, int prevPanel) override;
};
