// The reader of the end-of-day summary's designer values (content/data/summary.json): the ad
// bonus tiers and the panel's timing. Each field is read once and checked; a bad one gets one
// error line and its default.
#pragma once

#include <string>

#include "game/day/day_glosary.h"

namespace summary_data {

// data/summary.json.
Vorozedo::DayGlosary::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::DayGlosary::Settings ReadFile(const std::string& path, const std::string& name);

}  // namespace summary_data
