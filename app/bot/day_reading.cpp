#include "app/bot/day_reading.h"

#include <cstdio>

namespace bot {

std::string DayReading::Line() const {
  char line[160];
  std::snprintf(line, sizeof line, "day %d: served %d, stars %.2f, money %.0f, level %d", day, served, meanStars, money,
                level);
  return line;
}

}  // namespace bot
