// Reads the scripted days, data/narrative.json: for each day from 1 on, the interactions its
// customers play (who comes, who orders what, the lines they say) and how long a line stays up.
// Every value is checked: an unknown character or text key, a speaker who is not in the scene
// and a pizza without its eight ingredient flags get one error line and are left out or
// mended; day 0, the first-pizza tutorial's day, carries no script.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/customers/character_data.h"
#include "game/tutorial/narrative_manager.h"

namespace narrative_data {

// The last day that may carry a script, and the most interactions a day, characters an
// interaction and lines a dialogue may have.
inline constexpr int kLastDay = 60;
inline constexpr size_t kMaxInteractions = 12;
inline constexpr size_t kMaxCharacters = 3;
inline constexpr size_t kMaxLines = 24;

struct NarrativeData {
  Vorozedo::NarrativeManager::Settings settings;
  // By day number; days without a script are empty.
  std::vector<Vorozedo::NarrativeEventData> events;
};

// Whether the text table has a key.
using TextCheck = std::function<bool(const std::string& key)>;

// data/narrative.json, naming the characters of CAST (which the interactions point into) and
// the keys of the loaded text table.
NarrativeData Read(std::vector<Vorozedo::CharacterData>& cast);
// The same from a file at PATH, named NAME in messages, with HAS_TEXT checking the keys.
NarrativeData ReadFile(const std::string& path, const std::string& name, std::vector<Vorozedo::CharacterData>& cast,
                       const TextCheck& hasText);

}  // namespace narrative_data
