// The single long-lived store of the player's progress: currencies, upgrade levels, unlocked
// ingredients, days played and lifetime totals, kept in the preference store.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/core/game_types.h"
#include "game/core/progress_variables.h"

namespace Vorozedo {

class ProgressManager : public engine::Singleton<ProgressManager> {
 public:
  static constexpr const char* UPGRADES_SAVE_KEY = "wIaAe3B0Q6iuWBGElV9h";
  static constexpr const char* INGREDIENTS_SAVE_KEY = "hWgEu0D4Q6ndYZHWmL1f";
  static constexpr const char* MONEY_KEY = "vCpWe0W3J4orGPCCrX9x";
  static constexpr const char* DAYS_KEY = "cRyGy4O4U1qwOXWVtP3u";
  static constexpr const char* STAT_TOTAL_EARNINGS_KEY = "uSsGr0P7M3fsQJYGzK6r";
  static constexpr const char* STAT_TOTAL_PIZZAS_KEY = "yIkVi1E0E1liAQNTgA3r";
  static constexpr const char* TUTORIAL_COMPLETED_KEY = "TutorialCompleted";
  static constexpr const char* COMPLETITIONS_KEY = "Completitions";
  // Ingredient keys carried in the stored string: the eight ingredients plus None and Count.
  static constexpr int kIngredientKeys = 10;

  // Designer data (data/progress.json, read by game/core/progress_data), handed over whole
  // before the object is activated.
  struct Settings {
    std::array<float, 2> initialMoney{50, 5};  // money and hearts of a first start
    // The order tuning, each from its number of played days on; the first from day 0.
    std::vector<ProgressVariables> progressVariables{{0, 1, 2}};
  };
  Settings settings;

  // The preference key of a currency's balance.
  static std::string CurrencyKey(CurrencyType type);

  void Awake() override;

  float GetCurrency(CurrencyType type) const;
  void AddCurrency(float amount, CurrencyType type);
  void SpendCurrency(float amount, CurrencyType type) { AddCurrency(-amount, type); }
  float Money() const { return GetCurrency(CurrencyType::MONEY); }
  float Hearts() const { return GetCurrency(CurrencyType::HEARTS); }

  void PurchaseUpgrade(UpgradeType type);
  int GetUpgradeLevel(UpgradeType type) const;
  void PurchaseIngredient(IngredientType type);
  bool IsIngredientUnlocked(IngredientType type) const;
  bool IsThereLockedIngredients() const;
  int UnlockNextIngredient();

  void Save();
  // Save, then the store on its way to the disk without waiting for it: for the moments a player
  // calls saved (a day paid, a purchase, a level-up, a tutorial finished).
  void SaveNow();
  void AdvanceDay();
  // The day's end: advances it and pays its NET together, then SaveNow, so that no pause, quit or
  // kill keeps the one without the other.
  void CloseDay(float net);
  std::optional<ProgressVariables> GetCurrentProgressVariables();
  const std::optional<ProgressVariables>& CurrentProgressVariables() const { return current_; }

  int DaysPlayed() const { return daysPlayed_; }
  float TotalEarnings() const { return totalEarnings_; }
  int TotalPizzas = 0;
  bool EnteredGameScene = false;

  const std::map<UpgradeType, int>& Upgrades() const { return upgrades_; }

 private:
  void LoadUpgrades();
  void LoadIngredients();
  void WriteUpgrades() const;
  void WriteIngredients() const;

  std::map<UpgradeType, int> upgrades_;
  std::map<int, bool> ingredients_;
  std::array<float, 2> _currencies{0, 0};
  bool _purchasedUpgrade = false;
  bool _purchasedIngredient = false;
  int daysPlayed_ = 0;
  float totalEarnings_ = 0;
  std::optional<ProgressVariables> current_;
  size_t currentIndex_ = 0;  // position of current_ in the list; the search never goes back
};

}  // namespace Vorozedo
