// Builds the options panel: the sound and music switches, the language row, rating, the
// maker's other games and four social pages, with the buttons that answer them.
#pragma once

#include "engine/core/transform.h"
#include "shell/options_pop_up.h"

namespace options_builder {

// The pop-up, put after everything else on CANVAS; open it with OptionsPopUp::ShowOptions.
OptionsPopUp* BuildOptionsPopUp(engine::Transform* canvas);

}  // namespace options_builder
