// Builds the end-of-day summary panel over the kitchen (under the shop front, which closes
// after it).
#pragma once

#include "game/day/day_glosary.h"

namespace Vorozedo {
class DoorClosing;
}  // namespace Vorozedo

namespace day_summary_builder {

// The summary on a canvas of its own, with SETTINGS, closing DOOR when it goes.
Vorozedo::DayGlosary* BuildDaySummary(const Vorozedo::DayGlosary::Settings& settings, Vorozedo::DoorClosing* door);

}  // namespace day_summary_builder
