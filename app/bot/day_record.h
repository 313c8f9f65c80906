// The figures of each played day as the game itself keeps them, for the designers' balance
// report: a recorder that follows the game scenes of a run and gives one row per day once its
// store has been left, and the CSV file those rows are appended to.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace Vorozedo {
class GameManager;
}

namespace bot {

// One day, read from the game's state when the store closes after it.
struct DayRecord {
  std::string skill;   // who played it (the bot's skill, or whatever the caller names)
  int day = 0;         // days played, this one included
  float money = 0;     // stored money after the store
  float hearts = 0;    // stored hearts after the store
  float earnings = 0;  // the customers' payments (without tips)
  float spending = 0;  // what the day's pizzas cost
  float tips = 0;
  int served = 0;       // pizzas handed over
  int leftAngry = 0;    // customers whose patience ran out
  float meanStars = 0;  // over every review of the day, the angry ones' too; 0 with none
  int experience = 0;   // the level's experience after the day's reviews
  int level = 0;
  int purchases = 0;      // items and upgrade levels bought in the store
  float storeMoney = 0;   // money spent in the store
  float storeHearts = 0;  // hearts spent in the store
  float clock = 0;        // the day's length on its clock, in seconds
  float seconds = 0;      // game time from the clock's start to the day's close (its summary's figures in)

  bool operator==(const DayRecord&) const = default;
  // "day 3: served 7, stars 4.14, money 512, level 2"
  std::string Line() const;
};

// Follows every game scene loaded while it lives (and the one running when it is made): notes
// what the store holds when it opens and hands over the day's row when it closes.
class DayRecorder {
 public:
  DayRecorder(std::string skill, std::function<void(const DayRecord&)> onDay);
  ~DayRecorder();
  DayRecorder(const DayRecorder&) = delete;
  DayRecorder& operator=(const DayRecorder&) = delete;

 private:
  // Starts following the game scene now loaded, if there is one.
  void Watch();
  // Each frame: notes when the day closes.
  void Poll();
  void StoreOpened();
  void StoreClosed();

  std::string skill_;
  std::string system_;  // the name of its frame system
  std::function<void(const DayRecord&)> onDay_;
  engine::ScopedConnection sceneLoaded_, storeOpened_, storeClosed_;
  bool storeSeen_ = false;  // the store has opened in this scene
  int ownedAtOpen_ = 0;
  float moneyAtOpen_ = 0, heartsAtOpen_ = 0;
  float closedAfter_ = -1;  // the day's seconds from its clock's start to its close, once closed
};

// The rows as CSV, one header line first. Numbers have fixed decimals, so a replayed run
// writes the same bytes.
const char* DayCsvHeader();
// Appends ROW to the file at PATH, with the header first when the file is new or empty; false
// (with one log line naming the file) when it cannot be written.
bool AppendDayCsv(const std::string& path, const DayRecord& row);

}  // namespace bot
