#include "services/firebase_events_launcher.h"

#include "engine/core/log.h"

void FirebaseEventsLauncher::DayStart(int daysPlayed) {
  engine::Log::Info("Analytics day_start days=" + std::to_string(daysPlayed));
}

void FirebaseEventsLauncher::DayLeave(float dayTimer, int pizzasToday, int daysPlayed) {
  engine::Log::Info("Analytics day_leave timer=" + std::to_string(static_cast<int>(dayTimer)) +
                    " pizzas=" + std::to_string(pizzasToday) + " days=" + std::to_string(daysPlayed));
}

void FirebaseEventsLauncher::PizzaProcessEvent(const std::string& station, float time) {
  engine::Log::Info("Analytics pizza_process station_completed=" + station +
                    " time_until_deliver=" + std::to_string(time));
}

void FirebaseEventsLauncher::DoughFailRateEvent(float failPercentage) {
  engine::Log::Info("Analytics dough_failrate fail_percentage=" + std::to_string(failPercentage));
}

void FirebaseEventsLauncher::DoughMoveStartedEvent(const std::string& movementType, bool tutorial) {
  engine::Log::Info("Analytics dough_mov_started mov_started=" + movementType + (tutorial ? " tutorial" : ""));
}

void FirebaseEventsLauncher::DoughMoveCompletedEvent(const std::string& movementType, bool tutorial) {
  engine::Log::Info("Analytics dough_mov_completed mov_completed=" + movementType + (tutorial ? " tutorial" : ""));
}
