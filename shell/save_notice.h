// A quiet line on the menu telling the player that this session's progress will not be saved,
// because the save on disk could not be read and is being left alone. Hidden otherwise.
#pragma once

#include "engine/core/component.h"

class SaveNotice : public engine::Component {
 public:
  void Awake() override;
};
