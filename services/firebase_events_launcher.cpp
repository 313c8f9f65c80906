#include "services/firebase_events_launcher.h"

#include "engine/core/log.h"

void FirebaseEventsLauncher::DayStart(int daysPlayed) {
  engine::Log::Info("Analytics day_start days=" + std::to_string(daysPlayed));
}

void FirebaseEventsLauncher::DayLeave(float dayTimer, int pizzasToday, int daysPlayed) {
  engine::Log::Info("Analytics day_leave timer=" + std::to_string(static_cast<int>(dayTimer)) +
                    " pizzas=" + std::to_string(pizzasToday) + " days=" + std::to_string(daysPlayed));
}
