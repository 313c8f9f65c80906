// The cutting station of every pizza: the cut patterns' real and ghost lines, the swipe line,
// the slash and the pizza cutter, with the designer's values of content/data/cutting.json.
#pragma once

#include "game/pizza/cutting_data.h"

namespace Vorozedo {
class Pizza;
}  // namespace Vorozedo

namespace cutting_builder {

// Fills PIZZA's cut station (made under the pizza when the template has none); it stays off
// until the pizza's cut stage switches it on.
Vorozedo::CutInputController* BuildCutStation(
    Vorozedo::Pizza& pizza, const Vorozedo::CutInputController::Settings& settings = cutting_data::Read());

}  // namespace cutting_builder
