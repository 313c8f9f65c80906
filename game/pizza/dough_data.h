// The designer's values of the dough station (content/data/dough.json): the moves asked for
// and how they are checked, the dough picture's feel, the arrows and the ribbon they turn on,
// and the mark that shows where each move starts.
// Read and checked; every value has its one default in the struct that holds it.
#pragma once

#include <array>
#include <string>

#include "game/pizza/dough_arrow_ribbon.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/dough_start_target.h"

namespace dough_data {

struct Dough {
  Vorozedo::DoughInputController::Settings input;
  Vorozedo::DoughArrowRibbon::Settings ribbon;
  Vorozedo::DoughStartTarget::Settings startTarget;
  // Art names under art/, without the extension: each move's arrow, by DoughMovements.
  std::array<std::string, Vorozedo::DoughInputController::kMovementCount> arrows{
      "dough_arrow_up",    "dough_arrow_down", "dough_arrow_left",
      "dough_arrow_right", "dough_arrow_cw",   "dough_arrow_ccw"};
};

// data/dough.json.
Dough Read();
// The same from a file at PATH, named NAME in messages.
Dough ReadFile(const std::string& path, const std::string& name);

}  // namespace dough_data
