// Judges a delivered pizza against its order and turns it into stars, price and tip. For now
// only the amount thresholds that other stations read.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class SatisfactionManager : public engine::Component {
 public:
  int LittleAmountMax = 3;
  int LotsAmountMin = 8;
};

}  // namespace Vorozedo
