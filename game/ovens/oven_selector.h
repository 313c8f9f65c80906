// The kitchen's oven set-ups (one stone oven, or one to three electric ones) and the one in use.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class Oven;

class OvenSelector : public engine::Component {
 public:
  // The ovens of each set-up, indexed by OvenType.
  std::array<std::vector<engine::Ref<Oven>>, static_cast<size_t>(OvenType::Count)> _ovens;
  OvenType activeOven = OvenType::stone;

  // The first oven of the set-up in use that holds no pizza; null when all are busy.
  Oven* GetFirstFreeOven() const;
  Oven* GetFirstUsingOven() const;
  bool IsAnyOvenFree() const { return GetFirstFreeOven() != nullptr; }
  Oven* GetOven(OvenType type, int idx) const;
};

}  // namespace Vorozedo
