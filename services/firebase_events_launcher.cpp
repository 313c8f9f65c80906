#include "services/firebase_events_launcher.h"

#include <type_traits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/singular.h"
#include "services/firebase_manager.h"

namespace {
std::string Describe(const std::string& name, const std::vector<sdk::Parameter>& parameters) {
  std::string line = "Analytics " + name;
  for (const sdk::Parameter& p : parameters) {
    line += " " + p.name + "=";
    std::visit(
        [&line](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            line += value;
          } else {
            line += std::to_string(value);
          }
        },
        p.value);
  }
  return line;
}
}  // namespace

void FirebaseEventsLauncher::Awake() { sdk::Singular::Initialize(engine::Application::dataPath); }

void FirebaseEventsLauncher::OnApplicationQuit() { sdk::Singular::Flush(); }

void FirebaseEventsLauncher::OnDestroy() { sdk::Singular::Flush(); }

void FirebaseEventsLauncher::Send(std::string name, std::vector<sdk::Parameter> parameters) {
  engine::Log::Info(Describe(name, parameters));
  if (FirebaseManager* firebase = FirebaseManager::Instance())
    firebase->LogEvent(std::move(name), std::move(parameters));
}

void FirebaseEventsLauncher::SendWithAttribution(std::string name, std::vector<sdk::Parameter> parameters) {
  sdk::Singular::Event(name, parameters);
  Send(std::move(name), std::move(parameters));
}

void FirebaseEventsLauncher::DayStartEvent(int day) { Send("day_start", {{"day_started", int64_t{day}}}); }

void FirebaseEventsLauncher::DayEndEvent(int day, int pizzas, float tips, float money) {
  SendWithAttribution("day_end", {{"day_ended", int64_t{day}},
                                  {"pizzas_completed", int64_t{pizzas}},
                                  {"tips", double{tips}},
                                  {"total_money", double{money}}});
}

void FirebaseEventsLauncher::DayLeavesEvent(float time, int pizzas, int day) {
  Send("day_leave",
       {{"time_until_leave", double{time}}, {"pizzas_until_leave", int64_t{pizzas}}, {"day_left", int64_t{day}}});
}

void FirebaseEventsLauncher::PurchaseItemEvent(const std::string& ingredient, const std::string& upgrade, int day) {
  SendWithAttribution("purchase_item",
                      {{"ingredient", ingredient}, {"upgrade", upgrade}, {"current_day", int64_t{day}}});
}

void FirebaseEventsLauncher::PizzaProcessEvent(const std::string& station, float time) {
  Send("pizza_process", {{"station_completed", station}, {"time_until_deliver", double{time}}});
}

void FirebaseEventsLauncher::TutorialCompleted(const std::string& station, float time) {
  Send("tutorial_completed", {{"tutorial_station", station}, {"time_finish_tutorial", double{time}}});
}

void FirebaseEventsLauncher::DoughFailRateEvent(float failPercentage) {
  Send("dough_failrate", {{"fail_percentage", double{failPercentage}}});
}

void FirebaseEventsLauncher::DoughMovement(std::string name, std::string parameter, const std::string& movementType,
                                           bool tutorial) {
  Send(std::move(name), {{std::move(parameter), movementType}});
  if (tutorial) Send("tutorial_", {{"tutorial_", movementType}});
}

void FirebaseEventsLauncher::DoughMoveStartedEvent(const std::string& movementType, bool tutorial) {
  DoughMovement("dough_mov_started", "mov_started", movementType, tutorial);
}

void FirebaseEventsLauncher::DoughMoveCompletedEvent(const std::string& movementType, bool tutorial) {
  DoughMovement("dough_mov_completed", "mov_completed", movementType, tutorial);
}

void FirebaseEventsLauncher::LowMemoryEvent(const std::string& memory, const std::string& model,
                                            const std::string& action) {
  Send("low_memory", {{"memory", memory}, {"model", model}, {"action", action}});
}

void FirebaseEventsLauncher::ANREvent(int count) { Send("ANR", {{"count", std::to_string(count)}}); }
