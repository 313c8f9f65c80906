// Analytics events of the game. Until the analytics service is in, each event is only logged.
#pragma once

#include <string>

#include "engine/core/singleton.h"

class FirebaseEventsLauncher : public engine::Singleton<FirebaseEventsLauncher> {
 public:
  void DayStart(int daysPlayed);
  void DayLeave(float dayTimer, int pizzasToday, int daysPlayed);
};
