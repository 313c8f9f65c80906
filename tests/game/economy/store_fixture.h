// The game scene with its store opened, and the store's cards reached the way a player does:
// by paging the shown tab's list and tapping a card's buy button.
#pragma once

#include <filesystem>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/economy/store_button_kinds.h"
#include "game/economy/store_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

class StoreTest : public GameSceneTest {
 public:
  // What the progress store holds before the scene loads.
  struct Stored {
    float money = 500;
    float hearts = 5;
    int days = 2;
  };
  static void Store(const Stored& s) {
    using Vorozedo::ProgressManager;
    engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, s.money);
    engine::PlayerPrefs::SetFloat(ProgressManager::CurrencyKey(Vorozedo::CurrencyType::HEARTS), s.hearts);
    engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, s.days);
    engine::PlayerPrefs::SetInt(Vorozedo::StoreManager::RATED_KEY, 1);  // no rating prompt in the way
  }

  // Loads the scene and opens its store, as the closing door does.
  void OpenStore(const Stored& s) {
    Store(s);
    OpenStore();
  }
  void OpenStore() {
    Load();
    EnterStore();
  }
  // Opens the loaded scene's store, as the closing door does.
  void EnterStore() {
    store = game->storeManager;
    // A member, not a local: the handler stays subscribed for the store's later openings.
    opened_ = false;
    store->OnOpenStore.Subscribe([this] { opened_ = true; });
    store->JumpIn();
    ASSERT_TRUE(h.StepUntil([this] { return opened_; }, 3));
  }

  // The first button of kind T in the shown tab's list for which MATCH holds, with its list
  // paged to it.
  template <class T, class Match>
  T* ShowCard(Match match) {
    const auto& list = store->upgradesShown() ? store->_upgradeButtons : store->_ingredientButtons;
    for (size_t i = 0; i < list.size(); ++i)
      if (auto* b = dynamic_cast<T*>(list[i].get()); b && match(*b)) {
        PageTo(static_cast<int>(i / 4));
        return b;
      }
    ADD_FAILURE() << "no such card";
    return nullptr;
  }
  // Taps the page arrows until the shown list is at PAGE.
  void PageTo(int page) {
    engine::SnapScrollView* scroll = store->upgradesShown() ? store->_upgradesScroll : store->_ingredientsScroll;
    for (int guard = 0; scroll->currentPanel() != page && guard < 10; ++guard) {
      TapElement(scroll->currentPanel() < page ? store->_nextPageButton : store->_previousPageButton);
      h.StepSeconds(0.8);
    }
    ASSERT_EQ(scroll->currentPanel(), page);
  }
  void TapBuy(Vorozedo::StoreButton* button) {
    ASSERT_NE(button, nullptr);
    TapElement(button->_buyButton);
    h.Step();
  }
  void TapUpgradesTab() {
    TapElement(store->_upgrades);
    h.Step();
  }

  // A new start with nothing stored, for the next case of a table.
  void Fresh() {
    Restart();
    engine::PlayerPrefs::DeleteAll();
    PastTheFirstPizza();
  }

  Vorozedo::StoreManager* store = nullptr;
  bool opened_ = false;
};

}  // namespace forno_test
