#include "shell/data_saver.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/scene_loader.h"

void DataSaver::Awake() {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->OnSceneChange.Subscribe(this, &DataSaver::SceneChange);
}

// After a pause the system may end the app without a quit, and no frame is drawn meanwhile: the
// one other moment worth waiting for the disk.
void DataSaver::OnApplicationPause(bool paused) {
  if (paused) SavePreferences();
}

void DataSaver::OnApplicationQuit() { SavePreferences(); }

bool DataSaver::SavePreferences() {
  OnSavePreferences.Raise();
  if (!engine::PlayerPrefs::HasUnsavedChanges()) return true;
  if (!engine::PlayerPrefs::Save()) return false;
  engine::Log::Info("Preferences saved");
  return true;
}

void DataSaver::SaveNow() {
  OnSavePreferences.Raise();
  engine::PlayerPrefs::SaveInBackground();
}

void DataSaver::SceneChange(std::string, std::string) { OnSavePreferences.Raise(); }
