#include "shell/localization_manager.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "shell/csv_reader.h"
#include "shell/data_saver.h"

void LocalizationManager::Awake() {
  language = Texts::Texts::GetSystemLanguage();
  if (engine::PlayerPrefs::HasKey(LANGUAGE_KEY)) {
    const int stored = engine::ReadStoredInt(LANGUAGE_KEY, static_cast<int>(language));
    if (stored >= 0 && stored < static_cast<int>(Texts::LanguageCode::Count))
      language = static_cast<Texts::LanguageCode>(stored);
    else
      engine::Log::Warning("Stored language " + std::to_string(stored) + " is not a language; using the phone's");
  }
  DataSaver::OnSavePreferences.Subscribe(this, &LocalizationManager::SavePreferences);
  LoadTexts();
}

void LocalizationManager::LoadTexts() {
  const std::string path = engine::Content::Path(TEXTS_FILE);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    engine::Log::Error("Texts: cannot read " + path + "; every text shows its key");
    return;
  }
  texts = Texts::Texts::Build(Texts::CSVReader::Read(text.str(), path));
  if (texts.empty())
    engine::Log::Error("Texts: " + path +
                       " holds no table (a header \"Code,EN,ES,PT,IT,FR,DE\" and a line per text); every text shows "
                       "its key");
}

std::string LocalizationManager::GetText(const std::string& textCode) const { return GetText(language, textCode); }

std::string LocalizationManager::GetText(Texts::LanguageCode lang, const std::string& textCode) const {
  return texts.GetText(lang, textCode);
}

void LocalizationManager::SetLanguage(Texts::LanguageCode lang) {
  language = lang;
  OnChangeLanguage.Raise();
}

void LocalizationManager::SavePreferences() { engine::PlayerPrefs::SetInt(LANGUAGE_KEY, static_cast<int>(language)); }
