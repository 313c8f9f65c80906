// The store between days: upgrades, toppings, skins and decorations. For now it opens and
// closes and raises its events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Vorozedo {

class StoreManager : public engine::Component {
 public:
  engine::Event<> OnOpenStore;
  engine::Event<> OnUpgradePurchased;
  engine::Event<> OnCloseStore;

  void JumpIn();
  void JumpOut();
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace Vorozedo
