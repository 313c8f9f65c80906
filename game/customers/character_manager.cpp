#include "game/customers/character_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/progress_manager.h"

namespace Vorozedo {

void CharacterManager::Awake() {
  for (CharacterData& c : _characters) c.Initialize();
  _charactersInUse.clear();
  RefreshCharacterList();
}

void CharacterManager::RefreshCharacterList() {
  if (!ProgressManager::Instance())
    engine::Log::Warning("CharacterManager: no progress store, so the characters can order no ingredient");
  _spawneableCharactersList.clear();
  for (CharacterData& c : _characters) {
    if (!c.IsUnlocked()) continue;
    c.RefreshIngredientList();
    _spawneableCharactersList.push_back(&c);
  }
}

CharacterData* CharacterManager::GetValidCharacter() {
  if (_spawneableCharactersList.empty()) {
    engine::Log::Error("CharacterManager: no character may come in, the cast has none unlocked");
    return nullptr;
  }
  const int count = static_cast<int>(_spawneableCharactersList.size());
  CharacterData* pick = nullptr;
  for (int i = 0; i < kMaxPicks; ++i) {
    pick = _spawneableCharactersList[engine::Random::Range(0, count)];
    if (IsValidCharacter(pick)) return Take(pick);
  }
  engine::Log::Error("No se ha encontrado personaje valido (CharacterManager -> GetValidChacater())");
  // Rather the last one back at once than one person at the counter twice.
  for (CharacterData* c : _spawneableCharactersList)
    if (std::find(_charactersInUse.begin(), _charactersInUse.end(), c) == _charactersInUse.end()) return Take(c);
  return Take(pick);
}

bool CharacterManager::IsValidCharacter(const CharacterData* c) const {
  if (std::find(_charactersInUse.begin(), _charactersInUse.end(), c) != _charactersInUse.end()) return false;
  return c != _lastSpawnedCharacter;
}

CharacterData* CharacterManager::GetTutorialCharacter() {
  if (_spawneableCharactersList.empty()) return nullptr;
  return Take(_spawneableCharactersList.front());
}

CharacterData* CharacterManager::Take(CharacterData* c) {
  _charactersInUse.push_back(c);
  _lastSpawnedCharacter = c;
  return c;
}

void CharacterManager::FreeCharacter(CharacterData* c) {
  auto it = std::find(_charactersInUse.begin(), _charactersInUse.end(), c);
  if (it != _charactersInUse.end()) _charactersInUse.erase(it);
}

void CharacterManager::SaveAllRates() const {
  for (const CharacterData& c : _characters) c.SaveRates();
}

CharacterData* CharacterManager::UnlockNextCharacter() {
  for (CharacterData& c : _characters) {
    if (c.IsUnlocked()) continue;
    c.UnlockCharacter();
    return &c;
  }
  return nullptr;
}

int CharacterManager::StarsFor(float satisfaction) const {
  if (satisfaction >= FiveStarSatisfaction()) return 5;
  if (satisfaction >= FourStarSatisfaction()) return 4;
  if (satisfaction >= ThreeStarSatisfaction()) return 3;
  if (satisfaction >= TwoStarSatisfaction()) return 2;
  return 1;
}

}  // namespace Vorozedo
