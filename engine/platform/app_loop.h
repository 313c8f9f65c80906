// The main loop: frames until the game asks to quit or RUN_SECONDS of real frame time have
// been played, then the platform's quit: quit hooks run and the preferences are flushed.
#pragma once

#include <optional>

#include "engine/platform/backend.h"

namespace engine {

// Returns the number of frames run.
int RunAppLoop(Backend& backend, std::optional<double> runSeconds);

}  // namespace engine
