// The shop's cast of characters: which of them may come in today, a random pick for each new
// customer (never the same one twice in a row or twice at once), the star and mood thresholds
// every customer shares, and the unlocking of further characters as the shop levels up.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/customers/character_data.h"

namespace Vorozedo {

class CharacterManager : public engine::Singleton<CharacterManager> {
 public:
  // Picks GetValidCharacter tries before it settles for an invalid one.
  static constexpr int kMaxPicks = 1000;

  // Designer values (data/characters.json), percentages of satisfaction (0 to 100).
  struct Settings {
    // Least final satisfaction for 2, 3, 4 and 5 stars; below the first a rating is 1 star.
    float _2StarSatisfaction = 20;
    float _3StarSatisfaction = 40;
    float _4StarSatisfaction = 60;
    float _5StarSatisfaction = 80;
    float _percentageToBeHappy = 66;    // above it a customer looks happy
    float _percentageToBeNeutral = 33;  // above it neutral, at or below it angry
  };
  Settings settings;
  // The whole cast in unlock order, set by the builder before the object is activated and
  // never resized after (the lists below point into it).
  std::vector<CharacterData> _characters;

  void Awake() override;

  // Rebuilds the spawnable list from the unlocked characters, refreshing what each can order.
  void RefreshCharacterList();
  // A random spawnable character that is neither present nor the last one picked; after
  // kMaxPicks tries, the last pick with an error line. It is in use until FreeCharacter.
  CharacterData* GetValidCharacter();
  bool IsValidCharacter(const CharacterData* c) const;
  // The first spawnable character, unchecked: the tutorial's customer.
  CharacterData* GetTutorialCharacter();
  void SetLastSpawnedCharacter(CharacterData* c) { _lastSpawnedCharacter = c; }
  void FreeCharacter(CharacterData* c);
  void SaveAllRates() const;
  bool IsThereLockedCharacters() const { return _spawneableCharactersList.size() < _characters.size(); }
  // Unlocks the first locked character of the cast and returns it; null when all are unlocked.
  // It may come in from the next RefreshCharacterList.
  CharacterData* UnlockNextCharacter();

  // Marks C present and the last one picked (a scripted customer, chosen by name).
  CharacterData* Take(CharacterData* c);

  // The 1 to 5 stars a customer gives for a final SATISFACTION.
  int StarsFor(float satisfaction) const;

  float TwoStarSatisfaction() const { return settings._2StarSatisfaction; }
  float ThreeStarSatisfaction() const { return settings._3StarSatisfaction; }
  float FourStarSatisfaction() const { return settings._4StarSatisfaction; }
  float FiveStarSatisfaction() const { return settings._5StarSatisfaction; }
  float PercentageToBeHappy() const { return settings._percentageToBeHappy; }
  float PercentageToBeNeutral() const { return settings._percentageToBeNeutral; }

  std::vector<CharacterData>& Characters() { return _characters; }
  const std::vector<CharacterData*>& SpawneableCharactersList() const { return _spawneableCharactersList; }
  const std::vector<CharacterData*>& CharactersInUse() const { return _charactersInUse; }
  CharacterData* LastSpawnedCharacter() const { return _lastSpawnedCharacter; }

 private:
  std::vector<CharacterData*> _spawneableCharactersList;
  std::vector<CharacterData*> _charactersInUse;
  CharacterData* _lastSpawnedCharacter = nullptr;
};

}  // namespace Vorozedo
