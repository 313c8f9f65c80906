// Loads the text table once, decides the language (the player's stored choice, else the
// phone's) and answers lookups by text key. Lives on the persistent managers' object.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "shell/language_code.h"
#include "shell/texts.h"

class LocalizationManager : public engine::Singleton<LocalizationManager> {
 public:
  // Preference key of the chosen language (an int, the LanguageCode value).
  static constexpr const char* LANGUAGE_KEY = "Language";
  // The table inside the content folder.
  static constexpr const char* TEXTS_FILE = "texts.csv";

  // Raised by every SetLanguage; listeners read language.
  engine::Event<> OnChangeLanguage;

  // The current language. Written to the preferences only on DataSaver's save event.
  Texts::LanguageCode language = Texts::LanguageCode::EN;
  // The loaded table; empty when the file is missing or unreadable.
  Texts::Texts texts;

  void Awake() override;

  std::string GetText(const std::string& textCode) const;
  // The text for TEXT_CODE in the current language, or the code itself without a manager.
  static std::string Translate(const std::string& textCode) {
    LocalizationManager* manager = Instance();
    return manager ? manager->GetText(textCode) : textCode;
  }
  std::string GetText(Texts::LanguageCode lang, const std::string& textCode) const;
  void SetLanguage(Texts::LanguageCode lang);

 private:
  void SavePreferences();
  void LoadTexts();
};
