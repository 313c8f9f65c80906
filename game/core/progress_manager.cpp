#include "game/core/progress_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/ads_central.h"
#include "shell/data_saver.h"

namespace Vorozedo {

using engine::Log;
using engine::PlayerPrefs;

std::string ProgressManager::CurrencyKey(CurrencyType type) {
  std::string key = MONEY_KEY;
  if (type != CurrencyType::MONEY) key += std::to_string(static_cast<int>(type));
  return key;
}

void ProgressManager::Awake() {
  LoadUpgrades();
  LoadIngredients();
  for (int i = 0; i < 2; ++i)
    _currencies[static_cast<size_t>(i)] = engine::ReadStoredAmount(CurrencyKey(static_cast<CurrencyType>(i)),
                                                                   settings.initialMoney[static_cast<size_t>(i)]);
  daysPlayed_ = engine::ReadStoredCount(DAYS_KEY);
  totalEarnings_ = engine::ReadStoredAmount(STAT_TOTAL_EARNINGS_KEY, 0);
  TotalPizzas = engine::ReadStoredCount(STAT_TOTAL_PIZZAS_KEY);
  EnteredGameScene = false;
  current_.reset();
  currentIndex_ = 0;
  current_ = GetCurrentProgressVariables();
}

void ProgressManager::LoadUpgrades() {
  upgrades_.clear();
  for (int i = 0; i < kUpgradeCount; ++i) upgrades_[static_cast<UpgradeType>(i)] = 0;
  std::string stored = engine::ReadStoredString(UPGRADES_SAVE_KEY, "");
  if (stored.size() < static_cast<size_t>(kUpgradeCount)) stored.append(kUpgradeCount - stored.size(), '0');
  for (int i = 0; i < kUpgradeCount; ++i) {
    char c = stored[static_cast<size_t>(i)];
    if (c >= '0' && c <= '9') {
      upgrades_[static_cast<UpgradeType>(i)] = c - '0';
    } else {
      Log::Warning(std::string("Stored upgrade level ") + std::to_string(i) + " is '" + c + "', not a digit; using 0");
    }
  }
}

void ProgressManager::LoadIngredients() {
  ingredients_.clear();
  for (int i = 0; i < kIngredientKeys; ++i) ingredients_[i] = false;
  if (!PlayerPrefs::HasKey(INGREDIENTS_SAVE_KEY) ||
      PlayerPrefs::TypeOf(INGREDIENTS_SAVE_KEY) != PlayerPrefs::Type::String) {
    engine::ReadStoredString(INGREDIENTS_SAVE_KEY, "");  // says so when the stored value has the wrong type
    ingredients_[static_cast<int>(IngredientType::Sauce)] = true;
    ingredients_[static_cast<int>(IngredientType::Cheese)] = true;
    ingredients_[static_cast<int>(IngredientType::Ham)] = true;
    return;
  }
  std::string stored = PlayerPrefs::GetString(INGREDIENTS_SAVE_KEY);
  if (stored.size() < static_cast<size_t>(kIngredientKeys)) stored.append(kIngredientKeys - stored.size(), '0');
  for (int i = 0; i < kIngredientKeys; ++i) ingredients_[i] = stored[static_cast<size_t>(i)] != '0';
}

float ProgressManager::GetCurrency(CurrencyType type) const {
  int i = static_cast<int>(type);
  return i >= 0 && i < 2 ? _currencies[static_cast<size_t>(i)] : 0.0f;
}

void ProgressManager::AddCurrency(float amount, CurrencyType type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= 2) {
    Log::Error("AddCurrency: no such currency " + std::to_string(i));
    return;
  }
  _currencies[static_cast<size_t>(i)] += amount;
  if (amount > 0 && type == CurrencyType::MONEY) {
    totalEarnings_ += amount;
    PlayerPrefs::SetFloat(STAT_TOTAL_EARNINGS_KEY, totalEarnings_);
  }
  PlayerPrefs::SetFloat(CurrencyKey(type), _currencies[static_cast<size_t>(i)]);
}

void ProgressManager::PurchaseUpgrade(UpgradeType type) {
  upgrades_[type] += 1;
  _purchasedUpgrade = true;
}

int ProgressManager::GetUpgradeLevel(UpgradeType type) const {
  auto it = upgrades_.find(type);
  return it == upgrades_.end() ? 0 : it->second;
}

void ProgressManager::PurchaseIngredient(IngredientType type) {
  ingredients_[static_cast<int>(type)] = true;
  _purchasedIngredient = true;
}

bool ProgressManager::IsIngredientUnlocked(IngredientType type) const {
  auto it = ingredients_.find(static_cast<int>(type));
  return it != ingredients_.end() && it->second;
}

bool ProgressManager::IsThereLockedIngredients() const {
  for (int i = 0; i < static_cast<int>(IngredientType::Count); ++i)
    if (!IsIngredientUnlocked(static_cast<IngredientType>(i))) return true;
  return false;
}

int ProgressManager::UnlockNextIngredient() {
  for (int i = 0; i < static_cast<int>(IngredientType::Count); ++i)
    if (!ingredients_[i]) {
      ingredients_[i] = true;
      WriteIngredients();
      return i;
    }
  return -1;
}

void ProgressManager::WriteUpgrades() const {
  std::string s;
  for (int i = 0; i < kUpgradeCount; ++i) s += std::to_string(GetUpgradeLevel(static_cast<UpgradeType>(i)))[0];
  PlayerPrefs::SetString(UPGRADES_SAVE_KEY, s);
}

void ProgressManager::WriteIngredients() const {
  std::string s;
  for (int i = 0; i < kIngredientKeys; ++i) s += ingredients_.at(i) ? '1' : '0';
  PlayerPrefs::SetString(INGREDIENTS_SAVE_KEY, s);
}

void ProgressManager::Save() {
  if (_purchasedUpgrade) {
    WriteUpgrades();
    _purchasedUpgrade = false;
  }
  if (_purchasedIngredient) {
    WriteIngredients();
    _purchasedIngredient = false;
  }
  PlayerPrefs::SetFloat(STAT_TOTAL_EARNINGS_KEY, totalEarnings_);
  PlayerPrefs::SetInt(STAT_TOTAL_PIZZAS_KEY, TotalPizzas);
}

void ProgressManager::SaveNow() {
  Save();
  DataSaver::SaveNow();
}

void ProgressManager::CloseDay(float net) {
  AdvanceDay();
  AddCurrency(net, CurrencyType::MONEY);
  SaveNow();
}

void ProgressManager::AdvanceDay() {
  daysPlayed_ = engine::CountUp(daysPlayed_);
  if (AdsCentral* ads = AdsCentral::Instance(); ads && !ads->InterstitialsAllowed()) ads->GameCheck();
  PlayerPrefs::SetInt(TUTORIAL_COMPLETED_KEY, 1);
  PlayerPrefs::SetInt(COMPLETITIONS_KEY, engine::CountUp(engine::ReadStoredCount(COMPLETITIONS_KEY)));
  PlayerPrefs::SetInt(DAYS_KEY, daysPlayed_);
  current_ = GetCurrentProgressVariables();
}

std::optional<ProgressVariables> ProgressManager::GetCurrentProgressVariables() {
  if (settings.progressVariables.empty()) {
    Log::Error("ProgressVariables needs at least 1 with Min Days set to 0 to function!");
    return std::nullopt;
  }
  size_t i = current_ ? std::min(currentIndex_, settings.progressVariables.size() - 1) : 0;
  for (; i + 1 < settings.progressVariables.size(); ++i) {
    if (daysPlayed_ >= settings.progressVariables[i].MinDaysToSetVariables &&
        daysPlayed_ < settings.progressVariables[i + 1].MinDaysToSetVariables) {
      currentIndex_ = i;
      return settings.progressVariables[i];
    }
  }
  currentIndex_ = settings.progressVariables.size() - 1;
  return settings.progressVariables.back();
}

}  // namespace Vorozedo
