#include "game/core/progress_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::GameObject;
using engine::PlayerPrefs;
using forno_test::Harness;

class ProgressManagerTest : public ::testing::Test {
 protected:
  Harness h;
  // Builds the store the way a scene does: inactive, filled with designer data, then activated.
  ProgressManager* Make(std::vector<ProgressVariables> vars = {{0, 1, 1}}) {
    auto* go = GameObject::Create("Progress");
    go->SetActive(false);
    auto* pm = go->AddComponent<ProgressManager>();
    pm->settings = {{50, 3}, std::move(vars)};
    go->SetActive(true);
    return pm;
  }
};

TEST_F(ProgressManagerTest, FirstStartWithNothingStored) {
  auto* pm = Make();
  for (int i = 0; i < kUpgradeCount; ++i) EXPECT_EQ(pm->GetUpgradeLevel(static_cast<UpgradeType>(i)), 0);
  const std::pair<IngredientType, bool> unlocked[] = {
      {IngredientType::Sauce, true},     {IngredientType::Cheese, true},    {IngredientType::Ham, true},
      {IngredientType::Peperoni, false}, {IngredientType::Mushroom, false}, {IngredientType::Pineapple, false},
  };
  for (auto [type, on] : unlocked) EXPECT_EQ(pm->IsIngredientUnlocked(type), on) << static_cast<int>(type);
  EXPECT_EQ(pm->Money(), 50);
  EXPECT_EQ(pm->Hearts(), 3);
  EXPECT_EQ(pm->DaysPlayed(), 0);
  EXPECT_EQ(pm->TotalEarnings(), 0);
  EXPECT_EQ(pm->TotalPizzas, 0);
}

TEST_F(ProgressManagerTest, StoredStringsArePaddedAndReadOnlyAsFarAsNeeded) {
  struct Case {
    std::string upgrades;
    std::array<int, 5> levels;
    std::string ingredients;
    bool peperoni, pineapple;
  };
  const Case cases[] = {
      {"21", {2, 1, 0, 0, 0}, "11", false, false},
      {"1234567", {1, 2, 3, 4, 5}, "00100001xyz", true, true},
      {"", {0, 0, 0, 0, 0}, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upgrades);
    PlayerPrefs::SetString(ProgressManager::UPGRADES_SAVE_KEY, c.upgrades);
    PlayerPrefs::SetString(ProgressManager::INGREDIENTS_SAVE_KEY, c.ingredients);
    auto* pm = Make();
    for (int i = 0; i < kUpgradeCount; ++i)
      EXPECT_EQ(pm->GetUpgradeLevel(static_cast<UpgradeType>(i)), c.levels[static_cast<size_t>(i)]);
    EXPECT_EQ(pm->IsIngredientUnlocked(IngredientType::Peperoni), c.peperoni);
    EXPECT_EQ(pm->IsIngredientUnlocked(IngredientType::Pineapple), c.pineapple);
  }
}

TEST_F(ProgressManagerTest, CurrencyKeysAndEarnings) {
  auto* pm = Make();
  EXPECT_EQ(ProgressManager::CurrencyKey(CurrencyType::MONEY), "vCpWe0W3J4orGPCCrX9x");
  EXPECT_EQ(ProgressManager::CurrencyKey(CurrencyType::HEARTS), "vCpWe0W3J4orGPCCrX9x1");
  pm->AddCurrency(-30, CurrencyType::MONEY);
  pm->AddCurrency(30, CurrencyType::HEARTS);
  EXPECT_EQ(pm->Money(), 20);
  EXPECT_EQ(pm->TotalEarnings(), 0);
  pm->AddCurrency(12.5f, CurrencyType::MONEY);
  EXPECT_EQ(pm->TotalEarnings(), 12.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("vCpWe0W3J4orGPCCrX9x"), 32.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("vCpWe0W3J4orGPCCrX9x1"), 33.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat(ProgressManager::STAT_TOTAL_EARNINGS_KEY), 12.5f);
}

TEST_F(ProgressManagerTest, ProgressVariablesFollowTheDays) {
  auto* pm = Make({{0, 1, 1}, {3, 1, 2}, {7, 2, 3}});
  const int expectedMin[] = {0, 0, 0, 3, 3, 3, 3, 7, 7, 7};
  for (int day = 0; day < 10; ++day) {
    ASSERT_TRUE(pm->CurrentProgressVariables());
    EXPECT_EQ(pm->CurrentProgressVariables()->MinDaysToSetVariables, expectedMin[day]) << "day " << day;
    pm->AdvanceDay();
  }
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::DAYS_KEY), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Completitions"), 10);
}

TEST_F(ProgressManagerTest, EmptyProgressVariablesLogTheError) {
  auto* pm = Make({});
  EXPECT_FALSE(pm->CurrentProgressVariables());
  EXPECT_EQ(h.log().Count("ProgressVariables needs at least 1 with Min Days set to 0 to function!"), 1);
}

TEST_F(ProgressManagerTest, UnlockingWalksUpAndEnds) {
  auto* pm = Make();
  std::vector<int> order;
  while (pm->IsThereLockedIngredients()) order.push_back(pm->UnlockNextIngredient());
  EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 6, 7}));
  EXPECT_EQ(pm->UnlockNextIngredient(), -1);
  EXPECT_EQ(PlayerPrefs::GetString(ProgressManager::INGREDIENTS_SAVE_KEY), "1111111100");
}

TEST_F(ProgressManagerTest, SaveWritesPurchasesOnlyOnce) {
  auto* pm = Make();
  pm->PurchaseUpgrade(UpgradeType::NumOfOvens);
  pm->PurchaseUpgrade(UpgradeType::NumOfOvens);
  pm->PurchaseIngredient(IngredientType::Olives);
  EXPECT_FALSE(PlayerPrefs::HasKey(ProgressManager::UPGRADES_SAVE_KEY));
  pm->TotalPizzas = 4;
  pm->Save();
  EXPECT_EQ(PlayerPrefs::GetString(ProgressManager::UPGRADES_SAVE_KEY), "02000");
  EXPECT_EQ(PlayerPrefs::GetString(ProgressManager::INGREDIENTS_SAVE_KEY), "1101010000");
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::STAT_TOTAL_PIZZAS_KEY), 4);
}

TEST_F(ProgressManagerTest, WrongTypedStoredValuesFallBackOneLineEach) {
  PlayerPrefs::SetString(ProgressManager::MONEY_KEY, "lots");
  PlayerPrefs::SetFloat(ProgressManager::DAYS_KEY, 2.5f);
  PlayerPrefs::SetString(ProgressManager::UPGRADES_SAVE_KEY, "1x3");
  PlayerPrefs::SetInt(ProgressManager::INGREDIENTS_SAVE_KEY, 111);
  PlayerPrefs::SetInt(ProgressManager::STAT_TOTAL_EARNINGS_KEY, 40);  // a whole number is still a number
  PlayerPrefs::SetFloat(ProgressManager::CurrencyKey(CurrencyType::HEARTS), 9);
  auto* pm = Make();
  EXPECT_EQ(pm->Money(), 50);
  EXPECT_EQ(pm->DaysPlayed(), 0);
  EXPECT_EQ(pm->GetUpgradeLevel(UpgradeType::BiggerTips), 1);
  EXPECT_EQ(pm->GetUpgradeLevel(UpgradeType::NumOfOvens), 0);
  EXPECT_EQ(pm->GetUpgradeLevel(UpgradeType::OvenDuration), 3);
  EXPECT_TRUE(pm->IsIngredientUnlocked(IngredientType::Ham));
  EXPECT_EQ(pm->TotalEarnings(), 40);
  EXPECT_EQ(pm->Hearts(), 9);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, ProgressManager::MONEY_KEY), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, ProgressManager::DAYS_KEY), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "upgrade level 1"), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, ProgressManager::INGREDIENTS_SAVE_KEY), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 4);
}

TEST_F(ProgressManagerTest, CountersAtTheLargestIntStayThere) {
  PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, INT_MAX - 1);
  PlayerPrefs::SetInt(ProgressManager::COMPLETITIONS_KEY, INT_MAX);
  auto* pm = Make();
  for (int day = 0; day < 3; ++day) pm->AdvanceDay();
  EXPECT_EQ(pm->DaysPlayed(), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::DAYS_KEY), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::COMPLETITIONS_KEY), INT_MAX);
}

TEST_F(ProgressManagerTest, NegativeStoredCountsAndBalancesWarnOnceAndReadAsZero) {
  const std::string hearts = ProgressManager::CurrencyKey(CurrencyType::HEARTS);
  PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, -5);
  PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, -20);
  PlayerPrefs::SetFloat(hearts, -3);
  PlayerPrefs::SetInt(ProgressManager::STAT_TOTAL_PIZZAS_KEY, INT_MIN);
  PlayerPrefs::SetInt(ProgressManager::COMPLETITIONS_KEY, -1);
  auto* pm = Make();
  EXPECT_EQ(pm->DaysPlayed(), 0);
  EXPECT_EQ(pm->Money(), 0);
  EXPECT_EQ(pm->Hearts(), 0);
  EXPECT_EQ(pm->TotalPizzas, 0);
  for (const std::string key : {ProgressManager::DAYS_KEY, ProgressManager::STAT_TOTAL_PIZZAS_KEY}) {
    EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "'" + key + "'"), 1) << key;
  }
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "'" + std::string(ProgressManager::MONEY_KEY) + "'"), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "'" + hearts + "'"), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 4);

  pm->AdvanceDay();
  EXPECT_EQ(pm->DaysPlayed(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(ProgressManager::COMPLETITIONS_KEY), 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning), 5) << "the completions, when they are counted";
}

}  // namespace
}  // namespace forno_test
