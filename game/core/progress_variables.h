// Designer-set order tuning that applies from a number of played days on.
#pragma once

namespace Vorozedo {

struct ProgressVariables {
  int MinDaysToSetVariables = 0;
  int MinIngredients = 1;
  int MaxIngredients = 1;
  bool operator==(const ProgressVariables&) const = default;
};

}  // namespace Vorozedo
