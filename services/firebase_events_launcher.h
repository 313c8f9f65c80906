// The game's named analytics events with their parameters, sent through FirebaseManager (when it
// exists) and mirrored as "Analytics <name> <parameter>=<value>..." lines in the platform log;
// the end of a day and purchases also go to the attribution service.
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "sdk/event_log.h"

class FirebaseEventsLauncher : public engine::Singleton<FirebaseEventsLauncher> {
 public:
  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // "day_start": the game scene starts after DAY days played.
  void DayStartEvent(int day);
  // "day_end" (also to attribution): the summary starts, before the day is counted.
  void DayEndEvent(int day, int pizzas, float tips, float money);
  // "day_leave": the player quits or leaves to the menu TIME seconds into the day.
  void DayLeavesEvent(float time, int pizzas, int day);
  // "purchase_item" (also to attribution): one of INGREDIENT and UPGRADE is empty.
  void PurchaseItemEvent(const std::string& ingredient, const std::string& upgrade, int day);
  // "pizza_process": a station of the pizza's road is done after TIME seconds.
  void PizzaProcessEvent(const std::string& station, float time);
  // "tutorial_completed": a step of the first-pizza tutorial ended TIME seconds after it began.
  void TutorialCompleted(const std::string& station, float time);
  void DoughFailRateEvent(float failPercentage);
  // "dough_mov_started" / "dough_mov_completed", plus "tutorial_" during the tutorial.
  void DoughMoveStartedEvent(const std::string& movementType, bool tutorial);
  void DoughMoveCompletedEvent(const std::string& movementType, bool tutorial);
  // "low_memory", once per run, with what the ads manager did about it.
  void LowMemoryEvent(const std::string& memory, const std::string& model, const std::string& action);
  // "ANR": COUNT is the new stored count of not-responding runs.
  void ANREvent(int count);

 private:
  static void Send(std::string name, std::vector<sdk::Parameter> parameters);
  static void SendWithAttribution(std::string name, std::vector<sdk::Parameter> parameters);
  static void DoughMovement(std::string name, std::string parameter, const std::string& movementType, bool tutorial);
};
