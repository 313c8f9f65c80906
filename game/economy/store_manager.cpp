#include "game/economy/store_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/tween/render_tweens.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/hud/play_again_button.h"
#include "game/shop_front/door_closing.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void StoreManager::Start() { Initialize(); }

void StoreManager::OnDestroy() { slide_.Kill(); }

void StoreManager::Initialize() {
  UpdateCurrencyText();
  InitializeButtons();
  ShowTab(false);
}

void StoreManager::InitializeButtons() {
  for (auto* list : {&_ingredientButtons, &_upgradeButtons})
    for (engine::Ref<StoreButton>& button : *list)
      if (button) {
        button->SetStore(this);
        button->InitializeButton();
      }
}

void StoreManager::JumpIn() {
  open_ = true;
  if (_panel) _panel->gameObject()->SetActive(true);
  if (_group) _group->interactable = false;
  StartRoutine(EnterStore());
}

engine::Routine StoreManager::EnterStore() {
  if (_doorClosing) _doorClosing->LightsIn();
  GameManager* game = GameManager::Instance();
  if (game && engine::ReadStoredInt(RATED_KEY, 0) == 0 &&
      engine::ReadStoredInt(ProgressManager::COMPLETITIONS_KEY, 0) > 0) {
    game->Rate();
    while (game->Rating()) co_await engine::NextFrame();
  }
  // Laid out afresh, not only priced: what the day gave since the scene was built (a topping
  // from the level gift) shows as had instead of as a card that refuses every tap.
  InitializeButtons();
  AudioManager::Play("screenChange");
  UpdateCurrencyText();
  slide_.Kill();
  if (!_panel) {
    OnOpenStore.Raise();
    co_return;
  }
  slide_ = engine::DOAnchorPosY(_panel.get(), 0, settings._timeIn)
               .SetEase(engine::Ease::OutBack)
               .SetTarget(this)
               .OnComplete([this] {
                 if (_group) _group->interactable = true;
                 OnOpenStore.Raise();
               });
}

void StoreManager::Continue() {
  AudioManager::Play("button");
  if (ProgressManager* progress = ProgressManager::Instance()) progress->SaveNow();
  if (_group) _group->interactable = false;
  JumpOut();
  if (_playAgainButton) _playAgainButton->Pop(true);
}

void StoreManager::JumpOut() {
  open_ = false;
  slide_.Kill();
  if (_group) _group->interactable = false;
  OnCloseStore.Raise();
  if (!_panel) return;
  slide_ = engine::DOAnchorPosY(_panel.get(), kOutY, settings._timeIn)
               .SetEase(engine::Ease::OutBack)
               .SetTarget(this)
               .OnComplete([this] { _panel->gameObject()->SetActive(false); });
}

void StoreManager::GoToIngredients() {
  AudioManager::Play("button");
  if (!upgradesShown_) return;
  ShowTab(false);
}

bool StoreManager::UpgradesOpen() const {
  const ProgressManager* progress = ProgressManager::Instance();
  // After the first day the upgrades stay closed: the first visit is about toppings.
  return !progress || progress->DaysPlayed() != 1;
}

int StoreManager::PageOf(const StoreButton* button) const {
  const engine::SnapScrollView* scroll = _upgradesScroll ? _upgradesScroll.get() : _ingredientsScroll.get();
  if (!button || !scroll || scroll->panelWidth <= 0) return 0;
  // Each page of cards lies a page's width to the right of the one before.
  const float x = static_cast<const engine::RectTransform*>(button->transform())->anchoredPosition().x;
  return static_cast<int>(std::lround(x / scroll->panelWidth));
}

engine::Component* StoreManager::WayTo(const StoreButton* button) const {
  const bool onUpgrades = std::any_of(_upgradeButtons.begin(), _upgradeButtons.end(),
                                      [button](const engine::Ref<StoreButton>& b) { return b.get() == button; });
  if (onUpgrades != upgradesShown_) return onUpgrades ? _upgrades.get() : _ingredients.get();
  const engine::SnapScrollView* scroll = onUpgrades ? _upgradesScroll.get() : _ingredientsScroll.get();
  const int page = PageOf(button);
  const int shown = scroll ? scroll->currentPanel() : page;
  if (page == shown) return nullptr;
  return page > shown ? _nextPageButton.get() : _previousPageButton.get();
}

void StoreManager::GoToUpgrades() {
  if (!UpgradesOpen()) return;
  AudioManager::Play("button");
  if (upgradesShown_) return;
  ShowTab(true);
}

void StoreManager::TurnPage(int step) {
  AudioManager::Play("button");
  engine::SnapScrollView* scroll = upgradesShown_ ? _upgradesScroll.get() : _ingredientsScroll.get();
  if (scroll) scroll->GoToPanel(scroll->currentPanel() + step);
}

void StoreManager::ShowTab(bool upgrades) {
  upgradesShown_ = upgrades;
  struct Tab {
    engine::CanvasGroup* list;
    engine::RichText* text;
    engine::Image* image;
    bool on;
  };
  for (const Tab& tab : {Tab{_ingredientsRect.get(), _ingredientsText.get(), _ingredients.get(), !upgrades},
                         Tab{_upgradesRect.get(), _upgradesText.get(), _upgrades.get(), upgrades}}) {
    if (tab.list) {
      tab.list->alpha = tab.on ? 1.0f : 0.0f;
      tab.list->interactable = tab.on;
      tab.list->blocksRaycasts = tab.on;
    }
    if (tab.text) {
      tab.text->block.style.bold = tab.on;
      tab.text->color = tab.on ? settings._colorFontOn : settings._colorFontOff;
    }
    if (tab.image) tab.image->color = tab.on ? settings._colorOn : settings._colorOff;
  }
  // The tab behind sits under the panel's face.
  if (engine::Image* behind = upgrades ? _ingredients.get() : _upgrades.get()) behind->transform()->SetSiblingIndex(1);
}

void StoreManager::SpendCurrency(float amountSpent, CurrencyType currencyType) {
  if (ProgressManager* progress = ProgressManager::Instance()) progress->AddCurrency(-amountSpent, currencyType);
  UpdateCurrencyText(currencyType);
}

void StoreManager::UpdateCurrencyText(CurrencyType currencyType) {
  const ProgressManager* progress = ProgressManager::Instance();
  if (!progress) return;
  if ((currencyType == CurrencyType::MONEY || currencyType == CurrencyType::None) && _moneyText) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(progress->Money()));
    _moneyText->SetText(buf);
  }
  if ((currencyType == CurrencyType::HEARTS || currencyType == CurrencyType::None) && _heartsText)
    _heartsText->SetText(std::to_string(static_cast<int>(progress->Hearts())));
}

void StoreManager::CheckButtonStates() {
  for (auto* list : {&_ingredientButtons, &_upgradeButtons})
    for (engine::Ref<StoreButton>& button : *list)
      if (button) button->CheckButtonState();
}

}  // namespace Vorozedo
