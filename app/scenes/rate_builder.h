// Builds the rating prompt: five stars, the question, and "rate now", "don't ask again" and
// "later", with the in-app review behind "rate now".
#pragma once

#include "engine/core/transform.h"
#include "shell/pop_up_rate.h"

namespace rate_builder {

// The pop-up, put after everything else on CANVAS; open it with PopUpRate::RateShow(true).
PopUpRate* BuildRatePopUp(engine::Transform* canvas);

}  // namespace rate_builder
