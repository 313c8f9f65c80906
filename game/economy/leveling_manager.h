// Experience and levels, granted by the day's reviews after closing. For now opening the level
// panel goes straight on to the store.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class LevelingManager : public engine::Component {
 public:
  void Open();
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};

}  // namespace Vorozedo
