// Binds the text element on its object (interface or world text) to a key of the text table,
// and shows it again in the new language whenever the language changes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/text/world_text.h"
#include "engine/ui/rich_text.h"

namespace Texts {

class SetText : public engine::Component {
 public:
  // The key to show; set in the scene.
  std::string textCode;
  // The targets, found on the same object when not set; the interface text wins.
  engine::Ref<engine::RichText> textProUGUIComponent;
  engine::Ref<engine::WorldText> textProComponent;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The last text looked up, with its "\n" and "\r" sequences still as written in the table.
  const std::string& GetRawText() const { return _text; }
  // Looks the key up in the current language and shows it; nothing without a localization manager.
  void CheckAndChangeText();

 protected:
  // Shows TEXT with its "\n" and "\r" sequences turned into real line breaks.
  virtual void ApplyText(const std::string& text);

 private:
  std::string _text;
  bool reportedMissingCode_ = false;
};

}  // namespace Texts
