// The main loop: frames until the game asks to quit or RUN_SECONDS of real frame time have
// been played, then the platform's quit: quit hooks run and the preferences are flushed.
#pragma once

#include <optional>

#include "engine/platform/backend.h"

namespace engine {

class InputReplay;

// Returns the number of frames run. With REPLAY, recorded events are queued for the frames
// whose time reaches theirs. In a browser the page's animation frames run the loop and this
// call never returns; the caller's stack frame is reused, so what the frames use (BACKEND,
// REPLAY, the draw hook's captures) must live elsewhere, on the heap.
int RunAppLoop(Backend& backend, std::optional<double> runSeconds, InputReplay* replay = nullptr);

}  // namespace engine
