// The advertising customer's offer: watch an ad and today's payments land twice on the
// counter. For now it grants the reward and lets the day's customers come.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class ClientAdPopUp : public engine::Component {
 public:
  void PopIn() { shown_ = true; }
  // Closes the offer and starts the normal customer flow and the clock.
  void PopOut();
  // The rewarded ad for the offer was watched.
  void Reward();
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace Vorozedo
