// The reader of the cutting station's designer values (content/data/cutting.json): every
// field read once and checked, the cut station's settings keeping their defaults otherwise.
#pragma once

#include <string>
#include <vector>

#include "game/pizza/cut_input_controller.h"

namespace cutting_data {

// data/cutting.json.
Vorozedo::CutInputController::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::CutInputController::Settings ReadFile(const std::string& path, const std::string& name);

// The angle in degrees of each line of a pattern with these area thresholds.
std::vector<float> LineAngles(const std::vector<float>& thresholds);

}  // namespace cutting_data
