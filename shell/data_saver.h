// Decides when the preference store reaches the disk: on pause and on quit. Before every
// flush, and on every scene change, OnSavePreferences lets other components write their
// pending values.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class DataSaver : public engine::Component {
 public:
  static inline engine::Event<> OnSavePreferences;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void SavePreferences();

 private:
  void SceneChange(std::string current, std::string next);
};
