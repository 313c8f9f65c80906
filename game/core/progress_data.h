// The designer's balance values under content/data that the scenes hand to their components,
// each read and checked with a built-in default.
#pragma once

#include <array>
#include <vector>

#include "game/core/progress_variables.h"

namespace progress_data {

struct Progress {
  std::array<float, 2> initialMoney{50, 5};  // money, hearts
  std::vector<Vorozedo::ProgressVariables> progressVariables{{0, 1, 2}};
};

// data/progress.json: the currencies of a first start and the order tuning by days played.
Progress ReadProgress();

}  // namespace progress_data
