// Analytics events of the game. Until the analytics service is in, each event is only logged.
#pragma once

#include <string>

#include "engine/core/singleton.h"

class FirebaseEventsLauncher : public engine::Singleton<FirebaseEventsLauncher> {
 public:
  void DayStart(int daysPlayed);
  void DayLeave(float dayTimer, int pizzasToday, int daysPlayed);
  // "pizza_process": a station of the pizza's road is done after TIME seconds.
  void PizzaProcessEvent(const std::string& station, float time);
  // "dough_failrate", "dough_mov_started", "dough_mov_completed".
  void DoughFailRateEvent(float failPercentage);
  void DoughMoveStartedEvent(const std::string& movementType, bool tutorial);
  void DoughMoveCompletedEvent(const std::string& movementType, bool tutorial);
};
