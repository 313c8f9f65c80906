// The options panel (sound, music, rating, links). Until its panel is in, it is a shown flag
// that the exit pop-up reads.
#pragma once

#include "engine/core/component.h"

class OptionsPopUp : public engine::Component {
 public:
  // Toggles the panel.
  void ShowOptions() { shown_ = !shown_; }
  bool IsShown() const { return shown_; }
  // Hides the panel if shown.
  void Occult() { shown_ = false; }

 private:
  bool shown_ = false;
};
