// Reads the cast of characters, data/characters.json: each character's storage name, pictures,
// tastes and hops, and the star and mood thresholds all customers share. Every value is checked;
// a character without a name or with a picture that is not in the art is left out, and a file
// that leaves no character at all gives the built-in cast.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"

namespace characters_data {

// The most characters a cast may have.
inline constexpr size_t kMaxCharacters = 32;
// The suffixes of a character's seven art names after its "art" prefix, by CharacterPicture.
inline constexpr const char* kPictureSuffixes[Vorozedo::kCharacterPictures] = {
    "_idle", "_talk", "_angry", "_happy", "_order_happy", "_order_neutral", "_order_angry"};

// The cast used when the file gives none.
std::vector<Vorozedo::CharacterData::Settings> DefaultCast();

struct CharactersData {
  std::vector<Vorozedo::CharacterData::Settings> cast = DefaultCast();
  Vorozedo::CharacterManager::Settings manager;
};

// data/characters.json.
CharactersData Read();
// The same from a file at PATH, named NAME in messages.
CharactersData ReadFile(const std::string& path, const std::string& name);

}  // namespace characters_data
