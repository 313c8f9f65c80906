// What each store button sells: a topping, a cook skin, a decoration look, or the next level of
// an upgrade.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/economy/store_button.h"

namespace Vorozedo {

class DecorationItemData;

class IngredientButton : public StoreButtonOnePurchase {
 public:
  IngredientType _ingredientType = IngredientType::Peperoni;
  bool IsCompleted() const override;

 protected:
  void ApplyPurchase() override;
};

class SkinButton : public StoreButtonOnePurchase {
 public:
  int _skin = 0;  // index in the skin manager's list
  engine::Ref<engine::GameObject> _selectedObject;

  void InitializeButton() override;
  void OnDestroy() override;
  bool IsCompleted() const override;
  // A bought skin is worn at the tap, without charge; any other is bought first.
  void Interact() override;
  void CheckSkinSelectedObject();

 protected:
  void ApplyPurchase() override;

 private:
  bool subscribed_ = false;
};

class DecorationButton : public StoreButtonOnePurchase {
 public:
  DecorationItemData* _decorationItemData = nullptr;
  int _itemSkinIdx = 1;
  bool IsCompleted() const override;

 protected:
  void ApplyPurchase() override;
};

class UpgradeButton : public StoreButtonMultiPurchase {
 public:
  UpgradeType _upgradeType = UpgradeType::BiggerTips;
  int GetCurrentPurchaseValueIdx() const override;

 protected:
  void ApplyPurchase() override;
};

}  // namespace Vorozedo
