// Builds the end-of-day summary panel over the kitchen (under the shop front, which closes
// after it), and the step after the door has closed: the next day's button.
#pragma once

#include "game/day/day_glosary.h"

namespace Vorozedo {
class DoorClosing;
class PlayAgainButton;
class StoreManager;
}  // namespace Vorozedo

namespace day_summary_builder {

// The summary on a canvas of its own, with SETTINGS, closing DOOR when it goes.
Vorozedo::DayGlosary* BuildDaySummary(const Vorozedo::DayGlosary::Settings& settings, Vorozedo::DoorClosing* door);
// Until the store is in, its opening after the day offers the next day's button at once.
void OfferNextDay(Vorozedo::StoreManager& store, Vorozedo::PlayAgainButton& nextDay);

}  // namespace day_summary_builder
