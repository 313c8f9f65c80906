/*
 * Takes a store button from price tag to purchase. InitializeButton picks the tag, ShowTag sets
 * the price and currency that CanPurchase and SpendCurrentPrice work with, and Interact pays,
 * grants and saves. Subclasses say what is left to sell through IsCompleted or
 * GetCurrentPurchaseValueIdx, and hand it over in ApplyPurchase.
 */
#include "game/economy/store_button.h"

#include <algorithm>

#include "game/core/progress_manager.h"
#include "game/economy/store_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

// Puts the button back to unsold. Overrides call this first, since it would undo a SetCompleted
// made before it.
void StoreButton::InitializeButton() {
  _purchaseSuccesful = false;
  _isCompleted = false;
  if (_buyButton) _buyButton->gameObject()->SetActive(true);
  if (_completedButton) _completedButton->SetActive(false);
}

bool StoreButton::CanPurchase() const {
  const ProgressManager* progress = ProgressManager::Instance();
  return !_isCompleted && progress && progress->GetCurrency(_currentCurrencyType) >= static_cast<float>(_currentPrice);
}

void StoreButton::CheckButtonState() {
  if (_buyButton) _buyButton->sprite = CanPurchase() ? _canBuySprite : _cantBuySprite;
}

void StoreButton::Interact() {
  // Asked anew at the tap, as the balance may have changed since the sprite was last chosen.
  if (!CanPurchase()) {
    AudioManager::Play("invalidPurchase");
    return;
  }
  AudioManager::Play("purchase");
  // The price and the item reach the preference store in this one call, and the save that
  // follows snapshots both: no pause, quit or kill can keep one without the other.
  SpendCurrentPrice();
  _purchaseSuccesful = true;
  ApplyPurchase();
  if (ProgressManager* progress = ProgressManager::Instance()) progress->SaveNow();
  // Virtual, so a button with levels moves on to its next tag here and a sold-out one turns
  // completed. The store then rechecks its buttons against the smaller balance.
  InitializeButton();
  if (_store) _store->CheckButtonStates();
}

void StoreButton::SetCompleted() {
  if (_buyButton) _buyButton->gameObject()->SetActive(false);
  if (_completedButton) _completedButton->SetActive(true);
  _isCompleted = true;
}

void StoreButton::ShowTag(const PurchaseValues& tag, bool withPrice) {
  if (_icon) _icon->sprite = tag._descriptiveImage;
  for (auto [text, key] : {std::pair{_nameText.get(), &tag._nameKey}, {_descriptionText.get(), &tag._descriptionKey}})
    if (text) {
      text->textCode = *key;
      text->CheckAndChangeText();
    }
  if (_priceText) _priceText->SetText(withPrice ? std::to_string(tag._price) : "");
  // Without a price the old one stays in _currentPrice; the caller completes the button right
  // after, and CanPurchase then refuses.
  if (withPrice) {
    _currentPrice = tag._price;
    _currentCurrencyType = tag._currencyType;
  }
}

void StoreButton::SpendCurrentPrice() {
  if (_store) _store->SpendCurrency(static_cast<float>(_currentPrice), _currentCurrencyType);
}

void StoreButtonOnePurchase::InitializeButton() {
  StoreButton::InitializeButton();
  ShowTag(_purchaseValues, true);
  CheckButtonState();
  if (IsCompleted()) SetCompleted();
}

bool StoreButtonOnePurchase::CanPurchase() const { return !IsCompleted() && StoreButton::CanPurchase(); }

void StoreButtonMultiPurchase::InitializeButton() {
  StoreButton::InitializeButton();
  if (_purchaseValues.empty()) {
    // Leaves before the code below can call back() on an empty list.
    SetCompleted();
    return;
  }
  // With three tags, level 1 gives i = 1, the text "2/3" and the second tag. Level 3 gives i = 3,
  // the text held at "3/3" and the last tag without its price. The max keeps a negative level from
  // turning into a huge unsigned index.
  const size_t i = static_cast<size_t>(std::max(0, GetCurrentPurchaseValueIdx()));
  if (_levelText)
    _levelText->SetText(std::to_string(std::min(i + 1, _purchaseValues.size())) + "/" +
                        std::to_string(_purchaseValues.size()));
  if (i >= _purchaseValues.size()) {
    ShowTag(_purchaseValues.back(), false);
    SetCompleted();
    return;
  }
  ShowTag(_purchaseValues[i], true);
  CheckButtonState();
}

bool StoreButtonMultiPurchase::CanPurchase() const {
  return GetCurrentPurchaseValueIdx() < static_cast<int>(_purchaseValues.size()) && StoreButton::CanPurchase();
}

}  // namespace Vorozedo
