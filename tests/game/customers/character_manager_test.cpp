// The cast on the preference store: who may come in, the random pick that never repeats a
// present or the last character, the average stars, the unlocks and what each can order.
#include "game/customers/character_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::GameObject;
using engine::LogLevel;
using engine::PlayerPrefs;

constexpr const char* kNoValidCharacter =
    "No se ha encontrado personaje valido (CharacterManager -> GetValidChacater())";

CharacterData::Settings Character(const std::string& name, bool unlockedByDefault = true,
                                  std::vector<IngredientType> prefers = {IngredientType::Sauce}) {
  CharacterData::Settings s;
  s._nameKey = name;
  s._unlockedByDefault = unlockedByDefault;
  for (IngredientType t : prefers) s._ingredientPreferences[static_cast<int>(t)] = true;
  return s;
}

class CharacterManagerTest : public ::testing::Test {
 protected:
  CharacterManagerTest() {
    auto* go = GameObject::Create("Progress");
    go->AddComponent<ProgressManager>();
  }
  // Builds the manager the way the game scene does: inactive, handed its cast, then activated.
  CharacterManager* Make(const std::vector<CharacterData::Settings>& cast) {
    auto* go = GameObject::Create("Characters");
    go->SetActive(false);
    auto* manager = go->AddComponent<CharacterManager>();
    for (const auto& s : cast) manager->_characters.emplace_back(s);
    go->SetActive(true);
    return manager;
  }
  Harness h;
};

TEST_F(CharacterManagerTest, ANewCustomerIsNeitherPresentNorTheLastOneUnlessNoneIsLeft) {
  CharacterManager* m = Make({Character("ana"), Character("bea"), Character("locked", false)});
  ASSERT_EQ(m->SpawneableCharactersList().size(), 2u);
  CharacterData* first = m->GetValidCharacter();
  CharacterData* second = m->GetValidCharacter();  // the first is present and was the last
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->IsUnlocked());
  EXPECT_EQ(h.log().Count(kNoValidCharacter), 0);

  // The second leaves while the first stays: the only one not present is the last one, so
  // after the last pick the error is logged once and the last one comes back, rather than the
  // first standing at the counter twice.
  m->FreeCharacter(second);
  CharacterData* third = m->GetValidCharacter();
  EXPECT_EQ(h.log().Count(LogLevel::Error, kNoValidCharacter), 1);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third, second);
  EXPECT_EQ(m->LastSpawnedCharacter(), third);
  EXPECT_EQ(m->CharactersInUse().size(), 2u);

  // Each leaving customer frees one occurrence; then anyone but the last one may come.
  for (CharacterData* c : {first, third}) m->FreeCharacter(c);
  EXPECT_TRUE(m->CharactersInUse().empty());
  EXPECT_NE(m->GetValidCharacter(), third);
  EXPECT_EQ(h.log().Count(kNoValidCharacter), 1);
}

TEST_F(CharacterManagerTest, TheTutorialCustomerIsTheFirstSpawnableAndCountsAsTheLast) {
  CharacterManager* m = Make({Character("locked", false), Character("ana"), Character("bea")});
  CharacterData* tutorial = m->GetTutorialCharacter();
  EXPECT_EQ(tutorial->name(), "ana");
  EXPECT_EQ(m->LastSpawnedCharacter(), tutorial);
  m->FreeCharacter(tutorial);
  EXPECT_EQ(m->GetValidCharacter()->name(), "bea");
}

TEST_F(CharacterManagerTest, StarsAreTheAverageRatingRoundedHalfToEven) {
  const std::pair<std::string, int> cases[] = {
      {"534", 4}, {"52", 4}, {"32", 2}, {"1", 1}, {"5x2-", 4}, {"15", 3}, {"0", 0}, {"9913", 2},
  };
  std::vector<CharacterData::Settings> cast;
  for (size_t i = 0; i < std::size(cases); ++i) {
    cast.push_back(Character("c" + std::to_string(i)));
    PlayerPrefs::SetString(CharacterData::RATES_KEY + cast.back()._nameKey, cases[i].first);
  }
  CharacterManager* m = Make(cast);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(m->_characters[i].HasBeenAttended());
    EXPECT_EQ(m->_characters[i].GetStars(), cases[i].second) << cases[i].first;
  }
}

TEST_F(CharacterManagerTest, RatingsSurviveASaveAndAReloadOfTheStore) {
  CharacterManager* m = Make({Character("ana"), Character("bea")});
  EXPECT_FALSE(m->_characters[0].HasBeenAttended());
  m->_characters[0].AddRate(5);
  m->_characters[0].AddRate(2);
  m->_characters[0].AddRate(9);  // not a rating: refused
  m->SaveAllRates();
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Close();
  PlayerPrefs::Open(h.dataDir().str());
  EXPECT_EQ(PlayerPrefs::GetString("rv_ana"), "52");

  CharacterManager* reloaded = Make({Character("ana"), Character("bea")});
  EXPECT_EQ(reloaded->_characters[0].GetStars(), 4);
  EXPECT_FALSE(reloaded->_characters[1].HasBeenAttended());
}

TEST_F(CharacterManagerTest, UnlocksComeFromTheStoreAndFromLevelUpsInCastOrder) {
  PlayerPrefs::SetInt("u_cid", 1);
  PlayerPrefs::SetInt("u_dan", 2);  // anything but 1 is locked
  CharacterManager* m =
      Make({Character("ana"), Character("bea", false), Character("cid", false), Character("dan", false)});
  EXPECT_EQ(PlayerPrefs::GetInt("u_ana"), 1);
  ASSERT_EQ(m->SpawneableCharactersList().size(), 2u);
  EXPECT_EQ(m->SpawneableCharactersList()[1]->name(), "cid");
  EXPECT_TRUE(m->IsThereLockedCharacters());

  EXPECT_EQ(m->UnlockNextCharacter()->name(), "bea");
  EXPECT_EQ(PlayerPrefs::GetInt("u_bea"), 1);
  EXPECT_EQ(m->SpawneableCharactersList().size(), 2u);  // spawnable from the next refresh
  EXPECT_EQ(m->UnlockNextCharacter()->name(), "dan");
  EXPECT_EQ(m->UnlockNextCharacter(), nullptr);
  m->RefreshCharacterList();
  EXPECT_EQ(m->SpawneableCharactersList().size(), 4u);
  EXPECT_FALSE(m->IsThereLockedCharacters());
}

TEST_F(CharacterManagerTest, ACharacterOrdersOnlyWhatItLikesAmongTheUnlockedIngredients) {
  using enum IngredientType;
  struct Case {
    std::vector<IngredientType> prefers;
    int count;
  };
  // A first start has sauce, cheese and ham unlocked.
  const Case cases[] = {{{Peperoni, Pineapple}, 0}, {{Sauce, Ham, Olives}, 2}, {{Sauce, Cheese, Ham}, 3}};
  std::vector<CharacterData::Settings> cast;
  for (size_t i = 0; i < std::size(cases); ++i)
    cast.push_back(Character("c" + std::to_string(i), true, cases[i].prefers));
  CharacterManager* m = Make(cast);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CharacterData& c = m->_characters[i];
    EXPECT_EQ(c.ingredientCount(), cases[i].count) << i;
    for (IngredientType t : cases[i].prefers)
      EXPECT_EQ(c.CheckIngredientMask(t), ProgressManager::Instance()->IsIngredientUnlocked(t));
  }
  EXPECT_EQ(m->_characters[0].ingredientListMask().Get(), 0);

  ProgressManager::Instance()->PurchaseIngredient(Pineapple);
  m->RefreshCharacterList();
  EXPECT_EQ(m->_characters[0].ingredientCount(), 1);
  EXPECT_TRUE(m->_characters[0].CheckIngredientMask(Pineapple));
}

TEST_F(CharacterManagerTest, StarsForASatisfactionFollowTheThresholds) {
  CharacterManager* m = Make({Character("ana")});
  m->settings = {
      ._2StarSatisfaction = 20, ._3StarSatisfaction = 40, ._4StarSatisfaction = 60, ._5StarSatisfaction = 80};
  const std::pair<float, int> cases[] = {{-5, 1}, {19.9f, 1}, {20, 2}, {40, 3}, {59.9f, 3}, {60, 4}, {80, 5}, {100, 5}};
  for (auto [satisfaction, stars] : cases) EXPECT_EQ(m->StarsFor(satisfaction), stars) << satisfaction;
}

using CastInGameSceneTest = GameSceneTest;

TEST_F(CastInGameSceneTest, TheDayStartsWithTheShippedCastAndACharacterUnlockedTodayComesFromTheNextDay) {
  Load();
  CharacterManager* m = CharacterManager::Instance();
  ASSERT_NE(m, nullptr);
  ASSERT_GE(m->Characters().size(), 8u);
  EXPECT_EQ(m->SpawneableCharactersList().size(), 3u);
  EXPECT_EQ(m->Characters().front().IdleSprite(), "art/characters/baker_idle.svg");
  EXPECT_GT(m->SpawneableCharactersList().front()->ingredientCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("u_baker"), 1);

  const std::string unlocked = m->UnlockNextCharacter()->name();
  EXPECT_EQ(m->SpawneableCharactersList().size(), 3u);
  game = LoadGameScene(h);  // the next day is a fresh game scene
  m = CharacterManager::Instance();
  ASSERT_EQ(m->SpawneableCharactersList().size(), 4u);
  EXPECT_EQ(m->SpawneableCharactersList()[3]->name(), unlocked);
}

}  // namespace
}  // namespace forno_test
