/*
 * Binds each kind of button to the data it sells from: ingredients and upgrades to
 * ProgressManager, skins to SkinManager, decorations to their item data. IsCompleted and
 * GetCurrentPurchaseValueIdx ask that data on each call, so what ApplyPurchase grants shows as
 * soon as StoreButton::Interact initializes the button again.
 */
#include "game/economy/store_button_kinds.h"

#include "game/core/progress_manager.h"
#include "game/economy/decoration_item_data.h"
#include "game/economy/skin_manager.h"
#include "game/economy/store_data.h"
#include "game/economy/store_manager.h"
#include "services/firebase_events_launcher.h"

namespace Vorozedo {

namespace {

// An ingredient sale leaves the upgrade name empty and an upgrade sale the ingredient name. With
// no events launcher nothing is reported.
void ReportPurchase(const std::string& ingredient, const std::string& upgrade) {
  const ProgressManager* progress = ProgressManager::Instance();
  if (FirebaseEventsLauncher* events = FirebaseEventsLauncher::Instance())
    events->PurchaseItemEvent(ingredient, upgrade, progress ? progress->DaysPlayed() : 0);
}

}  // namespace

bool IngredientButton::IsCompleted() const {
  const ProgressManager* progress = ProgressManager::Instance();
  return progress && progress->IsIngredientUnlocked(_ingredientType);
}

void IngredientButton::ApplyPurchase() {
  if (ProgressManager* progress = ProgressManager::Instance()) progress->PurchaseIngredient(_ingredientType);
  ReportPurchase(store_data::IngredientName(_ingredientType), "");
}

void SkinButton::InitializeButton() {
  StoreButtonOnePurchase::InitializeButton();
  // Initialization runs again after each purchase; the flag keeps the button to a single
  // subscription.
  if (!subscribed_) {
    SkinManager::OnSkinChanged.Subscribe(this, &SkinButton::CheckSkinSelectedObject);
    subscribed_ = true;
  }
  CheckSkinSelectedObject();
}

void SkinButton::OnDestroy() { SkinManager::OnSkinChanged.UnsubscribeAll(this); }

bool SkinButton::IsCompleted() const {
  const SkinManager* skins = SkinManager::Instance();
  return skins && skins->IsSkinUnblocked(_skin);
}

void SkinButton::Interact() {
  // A tap on an owned skin wears it. Passed on to the base, it would only play the invalid
  // purchase sound, as CanPurchase is false for a completed item.
  if (IsCompleted()) {
    if (SkinManager* skins = SkinManager::Instance()) skins->SetSelectedSkin(_skin);
    return;
  }
  StoreButtonOnePurchase::Interact();
}

void SkinButton::CheckSkinSelectedObject() {
  const SkinManager* skins = SkinManager::Instance();
  // Every skin button hears the change, so the mark leaves the old skin's button as it appears on
  // the new one.
  if (_selectedObject) _selectedObject->SetActive(skins && skins->SelectedSkinIdx() == _skin);
}

void SkinButton::ApplyPurchase() {
  SkinManager* skins = SkinManager::Instance();
  if (!skins) return;
  // Unlocking comes before SaveSkins, which writes the flags as they stand, and before the skin is
  // worn, so the stored selection is an owned skin when Awake next checks it.
  skins->UnlockSkin(_skin);
  // Stored with the price, not at the next flush.
  skins->SaveSkins();
  skins->SetSelectedSkin(_skin);
}

bool DecorationButton::IsCompleted() const {
  return _decorationItemData && _decorationItemData->IsItemSkinUnlocked(_itemSkinIdx);
}

void DecorationButton::ApplyPurchase() {
  if (_decorationItemData) _decorationItemData->UnlockItemSkin(_itemSkinIdx);
}

int UpgradeButton::GetCurrentPurchaseValueIdx() const {
  const ProgressManager* progress = ProgressManager::Instance();
  // The level serves directly as tag index: level 0 offers the first tag, level 2 the third.
  return progress ? progress->GetUpgradeLevel(_upgradeType) : 0;
}

void UpgradeButton::ApplyPurchase() {
  if (ProgressManager* progress = ProgressManager::Instance()) progress->PurchaseUpgrade(_upgradeType);
  ReportPurchase("", store_data::UpgradeName(_upgradeType));
  // Raised after PurchaseUpgrade, so listeners run once the upgrade has been handed over.
  if (_store) _store->OnUpgradePurchased.Raise();
}

}  // namespace Vorozedo
