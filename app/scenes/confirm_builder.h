// Builds the two "are you sure?" pop-ups, going back to the menu and starting the day over.
#pragma once

#include <functional>

#include "engine/core/transform.h"
#include "shell/confirm_pop_up.h"

namespace confirm_builder {

// Each is put after everything else on CANVAS and opened with Show(true); "yes" closes it and
// runs YES.
PopUpHome* BuildHomePopUp(engine::Transform* canvas, std::function<void()> yes);
PopUpRestart* BuildRestartPopUp(engine::Transform* canvas, std::function<void()> yes);

}  // namespace confirm_builder
