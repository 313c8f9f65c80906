#include "shell/data_saver.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/scene_loader.h"

void DataSaver::Awake() {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->OnSceneChange.Subscribe(this, &DataSaver::SceneChange);
}

void DataSaver::OnApplicationPause(bool paused) {
  if (paused) SavePreferences();
}

void DataSaver::OnApplicationQuit() { SavePreferences(); }

void DataSaver::SavePreferences() {
  OnSavePreferences.Raise();
  engine::PlayerPrefs::Save();
  engine::Log::Info("Preferences saved");
}

void DataSaver::SceneChange(std::string, std::string) { OnSavePreferences.Raise(); }
