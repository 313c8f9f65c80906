// Decides when the preference store reaches the disk: waiting for it on pause and quit; in the
// background at the moments a player calls saved (SaveNow). Before every flush, and on every scene
// change, OnSavePreferences lets other components write their pending values.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class DataSaver : public engine::Component {
 public:
  static inline engine::Event<> OnSavePreferences;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Flushes and waits for the disk; true when everything is stored. A failure is logged by the
  // store, naming the file and the step.
  static bool SavePreferences();
  // Flushes without waiting: a copy of the store is written on a worker thread. For a day's
  // summary paid, a purchase, a level-up, a tutorial finished.
  static void SaveNow();

 private:
  void SceneChange(std::string current, std::string next);
};
