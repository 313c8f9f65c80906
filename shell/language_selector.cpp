#include "shell/language_selector.h"

#include "shell/localization_manager.h"

void LanguageSelector::Awake() {
  ScrollSelector::Awake();
  LocalizationManager* manager = LocalizationManager::Instance();
  if (engine::SnapScrollView* view = scroll.get(); view && manager)
    view->SetStartingPanel(static_cast<int>(manager->language));
}

void LanguageSelector::PanelCentered(int curPanel, int) {
  if (curPanel < 0 || curPanel >= static_cast<int>(Texts::LanguageCode::Count)) return;
  if (LocalizationManager* manager = LocalizationManager::Instance())
    manager->SetLanguage(static_cast<Texts::LanguageCode>(curPanel));
}
