// What the bot read off a finished day, from the summary and the shop's counters: one line of
// the autoplay's output, and the row the balance figures build on.
#pragma once

#include <string>

namespace bot {

struct DayReading {
  int day = 0;          // days played, this one included
  int served = 0;       // customers handed a pizza
  int leftAngry = 0;    // customers who left without one
  float meanStars = 0;  // over the served ones
  float money = 0;      // stored money after the day
  float hearts = 0;     // stored hearts after the day
  float payments = 0;   // the day's takings, tips apart
  float tips = 0;
  float spent = 0;  // the day's expenses
  int level = 0;    // the player's level after the day's reviews
  int experience = 0;
  int purchases = 0;       // bought in the store after the day
  double gameSeconds = 0;  // from the door opening to the next day's button

  bool operator==(const DayReading&) const = default;
  // "day 3: served 7, stars 4.14, money 512, level 2"
  std::string Line() const;
};

}  // namespace bot
