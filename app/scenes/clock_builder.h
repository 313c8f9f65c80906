// Builds the day's sky window at the top of the kitchen's interface, between the money counter
// and the exit button, and hands the clock its settings and the window.
#pragma once

#include "game/day/clock_data.h"

namespace clock_builder {

// The sky window on a canvas of its own, given to CLOCK with DATA's settings.
Vorozedo::ClockVisuals* BuildClock(Vorozedo::Clock& clock, const clock_data::ClockData& data);

}  // namespace clock_builder
