// The store's buttons: one price tag per level, the button that shows the next tag (picture,
// name, description, price and whether it can be bought) and the kinds that grant what a tag
// sells. A purchase takes the price and grants the item in one call, then saves.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_types.h"
#include "shell/set_text.h"

namespace Vorozedo {

class StoreManager;

class StoreButton : public engine::Component {
 public:
  // One price tag (designer data).
  struct PurchaseValues {
    int _price = 0;
    CurrencyType _currencyType = CurrencyType::MONEY;
    std::string _nameKey;
    std::string _descriptionKey;
    std::string _pictureName;          // the art's name, as the designer wrote it
    engine::Sprite _descriptiveImage;  // that art, made ready by the builder
  };

  engine::Ref<engine::Image> _icon;
  engine::Ref<Texts::SetText> _nameText;
  engine::Ref<engine::RichText> _priceText;
  engine::Ref<Texts::SetText> _descriptionText;
  engine::Ref<engine::Image> _buyButton;
  engine::Ref<engine::GameObject> _completedButton;
  engine::Sprite _cantBuySprite;
  engine::Sprite _canBuySprite;

  int CurrentPrice() const { return _currentPrice; }
  CurrencyType currentCurrencyType() const { return _currentCurrencyType; }
  bool isCompleted() const { return _isCompleted; }
  bool purchaseSuccesful() const { return _purchaseSuccesful; }

  virtual void InitializeButton();
  // The balance covers the price, and there is something left to buy.
  virtual bool CanPurchase() const;
  void CheckButtonState();
  // A tap on the buy button.
  virtual void Interact();
  virtual void SetCompleted();
  void SetStore(StoreManager* store) { _store = store; }

 protected:
  // Grants what the current tag sells; runs right after its price was taken.
  virtual void ApplyPurchase() = 0;
  void ShowTag(const PurchaseValues& tag, bool withPrice);
  void SpendCurrentPrice();

  engine::Ref<StoreManager> _store;
  int _currentPrice = 0;
  CurrencyType _currentCurrencyType = CurrencyType::MONEY;
  bool _purchaseSuccesful = false;
  bool _isCompleted = false;
};

// Sold once: completed from then on.
class StoreButtonOnePurchase : public StoreButton {
 public:
  PurchaseValues _purchaseValues;

  void InitializeButton() override;
  bool CanPurchase() const override;
  virtual bool IsCompleted() const = 0;
};

// Sold level by level, one tag per level; completed when the last is bought.
class StoreButtonMultiPurchase : public StoreButton {
 public:
  std::vector<PurchaseValues> _purchaseValues;
  // The level offered next out of all, "2/3"; the last one once everything is bought.
  engine::Ref<engine::RichText> _levelText;

  void InitializeButton() override;
  bool CanPurchase() const override;
  virtual int GetCurrentPurchaseValueIdx() const = 0;
};

}  // namespace Vorozedo
