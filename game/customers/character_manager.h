// The cast of customer characters and which of them may come in today. For now it only
// counts the refreshes of the spawnable list.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class CharacterManager : public engine::Component {
 public:
  // Rebuilds the spawnable list; the game controller calls it when the scene starts.
  void RefreshCharacterList();
  void SaveAllRates();
  int refreshes() const { return refreshes_; }

 private:
  int refreshes_ = 0;
};

}  // namespace Vorozedo
