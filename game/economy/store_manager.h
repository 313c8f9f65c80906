// The store between two days: the player's money and hearts, a tab of one-time purchases
// (toppings, cook skins, shop decorations) and a tab of upgrades bought level by level. It
// slides in after the day, and its continue button saves and offers the next day.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/snap_scroll_view.h"
#include "game/core/game_types.h"
#include "game/economy/store_button.h"

namespace Vorozedo {

class DoorClosing;
class PlayAgainButton;

class StoreManager : public engine::Component {
 public:
  // What one button sells, with its price tags.
  struct ButtonEntry {
    enum class Kind { Ingredient, Skin, Decoration, Upgrade };
    Kind kind = Kind::Ingredient;
    IngredientType ingredient = IngredientType::Peperoni;
    int skin = 0;
    DecorationId decoration = DecorationId::Wall;
    int look = 1;
    UpgradeType upgrade = UpgradeType::BiggerTips;
    std::vector<StoreButton::PurchaseValues> values;  // one tag, or one per upgrade level
  };
  // Designer data (data/store.json), handed over whole.
  struct Settings {
    float _timeIn = 0.5f;
    engine::Color _colorOn = engine::Color::FromRGB(0xFBF1DC);
    engine::Color _colorOff = engine::Color::FromRGB(0xC9A36A);
    engine::Color _colorFontOn = engine::Color::FromRGB(0x3B2418);
    engine::Color _colorFontOff = engine::Color::FromRGB(0x8A5A3C);
    std::vector<ButtonEntry> ingredientButtons;
    std::vector<ButtonEntry> upgradeButtons;
  };
  Settings settings;

  // The store's panel (slid by its anchored y) and its input group.
  engine::Ref<engine::RectTransform> _panel;
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::RichText> _moneyText;
  engine::Ref<engine::RichText> _heartsText;
  engine::Ref<engine::SnapScrollView> _ingredientsScroll;
  engine::Ref<engine::CanvasGroup> _ingredientsRect;
  engine::Ref<engine::RichText> _ingredientsText;
  engine::Ref<engine::Image> _ingredients;
  engine::Ref<engine::SnapScrollView> _upgradesScroll;
  engine::Ref<engine::CanvasGroup> _upgradesRect;
  engine::Ref<engine::RichText> _upgradesText;
  engine::Ref<engine::Image> _upgrades;
  std::vector<engine::Ref<StoreButton>> _ingredientButtons;
  std::vector<engine::Ref<StoreButton>> _upgradeButtons;
  engine::Ref<engine::Button> _nextButton;  // continue
  // Turn the shown tab's list a page back or on.
  engine::Ref<engine::Button> _previousPageButton;
  engine::Ref<engine::Button> _nextPageButton;
  engine::Ref<PlayAgainButton> _playAgainButton;
  engine::Ref<DoorClosing> _doorClosing;

  engine::Event<> OnOpenStore;
  engine::Event<> OnUpgradePurchased;
  engine::Event<> OnCloseStore;

  // The anchored y of the panel out of sight.
  static constexpr float kOutY = 2500;
  static constexpr const char* RATED_KEY = "Rated";

  void Start() override;
  void OnDestroy() override;
  void Initialize();
  void JumpIn();
  void Continue();
  void JumpOut();
  void GoToIngredients();
  void GoToUpgrades();
  // STEP pages on (negative: back) in the shown tab's list.
  void TurnPage(int step);
  void SpendCurrency(float amountSpent, CurrencyType currencyType);
  void UpdateCurrencyText(CurrencyType currencyType = CurrencyType::None);
  void CheckButtonStates();
  // Every card laid out from what is stored now: its tag, its price and whether it is had.
  void InitializeButtons();
  // Whether the upgrades tab may be shown (it stays closed after the first day).
  bool UpgradesOpen() const;
  // The page of its list that holds BUTTON.
  int PageOf(const StoreButton* button) const;
  // What a player taps next on the way to BUTTON's card: its list's tab while the other list is
  // shown, else the page arrow towards its page; nothing once its page is shown.
  engine::Component* WayTo(const StoreButton* button) const;

  bool isOpen() const { return open_; }
  bool upgradesShown() const { return upgradesShown_; }

 private:
  engine::Routine EnterStore();
  void ShowTab(bool upgrades);

  bool open_ = false;
  bool upgradesShown_ = false;
  engine::Tween slide_;
};

}  // namespace Vorozedo
