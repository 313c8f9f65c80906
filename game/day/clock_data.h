// The reader of the day clock's designer values (content/data/clock.json): the default day
// length, the long-days divisor, the sky's colours and the sun's path. Each field is read once
// and checked; a bad one gets one error line and its default.
#pragma once

#include <string>

#include "game/day/clock.h"
#include "game/day/clock_visuals.h"

namespace clock_data {

struct ClockData {
  Vorozedo::Clock::Settings clock;
  Vorozedo::ClockVisuals::Settings visuals;
  bool operator==(const ClockData&) const = default;
};

// Upper bound of the sky's colours and of the sun's path points.
constexpr size_t kMostKeys = 12;

// data/clock.json.
ClockData Read();
// The same from a file at PATH, named NAME in messages.
ClockData ReadFile(const std::string& path, const std::string& name);

}  // namespace clock_data
