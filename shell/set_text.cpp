#include "shell/set_text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/localization_manager.h"

namespace Texts {

namespace {

std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'r')) {
      out += text[++i] == 'n' ? '\n' : '\r';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void SetText::Awake() {
  if (!textProUGUIComponent) textProUGUIComponent = GetComponent<engine::RichText>();
  if (!textProComponent) textProComponent = GetComponent<engine::WorldText>();
}

void SetText::Start() {
  CheckAndChangeText();
  if (LocalizationManager* manager = LocalizationManager::Instance())
    manager->OnChangeLanguage.Subscribe(this, &SetText::CheckAndChangeText);
}

void SetText::OnDestroy() {
  if (LocalizationManager* manager = LocalizationManager::Instance())
    manager->OnChangeLanguage.Unsubscribe(this, &SetText::CheckAndChangeText);
}

void SetText::CheckAndChangeText() {
  LocalizationManager* manager = LocalizationManager::Instance();
  if (!manager) return;
  if (textCode.empty() && !reportedMissingCode_) {
    engine::Log::Warning("SetText on " + gameObject()->name + ": no text code; it shows \"Missing text code\"");
    reportedMissingCode_ = true;
  }
  _text = textCode.empty() ? "Missing text code" : manager->GetText(textCode);
  ApplyText(_text);
}

void SetText::ApplyText(const std::string& text) {
  if (engine::RichText* rich = textProUGUIComponent.get())
    rich->SetText(WithLineBreaks(text));
  else if (engine::WorldText* world = textProComponent.get())
    world->SetText(WithLineBreaks(text));
}

}  // namespace Texts
