#include "game/customers/character_data.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"

namespace Vorozedo {

using engine::PlayerPrefs;

int RoundHalfToEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  int result = static_cast<int>(down);
  if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) ++result;
  return result;
}

void CharacterData::Initialize() {
  LoadRates();
  if (settings._unlockedByDefault) UnlockCharacter();
  LoadUnlockCharacter();
}

void CharacterData::LoadRates() { _ratesString = PlayerPrefs::GetString(RatesKey()); }

void CharacterData::SaveRates() const { PlayerPrefs::SetString(RatesKey(), _ratesString); }

void CharacterData::AddRate(int numStars) {
  if (numStars < 1 || numStars > 5) {
    engine::Log::Warning("Character '" + name() + "': a rating of " + std::to_string(numStars) +
                         " stars is not 1 to 5 and is not kept");
    return;
  }
  _ratesString += static_cast<char>('0' + numStars);
}

int CharacterData::GetStars() const {
  int sum = 0, count = 0;
  for (char c : _ratesString) {
    if (c < '0' || c > '5') continue;
    sum += c - '0';
    ++count;
  }
  return count == 0 ? 0 : RoundHalfToEven(static_cast<double>(sum) / count);
}

void CharacterData::UnlockCharacter() {
  _isUnlocked = true;
  PlayerPrefs::SetInt(UnlockedKey(), 1);
}

void CharacterData::LoadUnlockCharacter() { _isUnlocked = PlayerPrefs::GetInt(UnlockedKey(), 0) == 1; }

void CharacterData::RefreshIngredientList() {
  _ingredientListMask = EnumMask();
  _ingredientCount = 0;
  const ProgressManager* progress = ProgressManager::Instance();
  if (!progress) return;  // nothing is unlocked without the store; the manager says so
  for (int i = 0; i < kIngredientTypes; ++i) {
    if (!settings._ingredientPreferences[i] || !progress->IsIngredientUnlocked(static_cast<IngredientType>(i)))
      continue;
    _ingredientListMask.Set(i, true);
    ++_ingredientCount;
  }
}

}  // namespace Vorozedo
