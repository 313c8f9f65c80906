#include "game/customers/characters_data.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/pizza/ingredients_data.h"

namespace characters_data {

using Vorozedo::CharacterData;
using Vorozedo::CharacterManager;
using Vorozedo::IngredientType;

namespace {

constexpr int kMostJumps = 8;
constexpr float kMostJumpForce = 5;
constexpr float kLongestWalkIn = 10;
constexpr float kLongestIdlePeriod = 20;

CharacterData::Settings Character(const std::string& name, std::initializer_list<IngredientType> prefers, int jumps,
                                  float jumpForce, float walkIn, float idle, bool unlocked) {
  CharacterData::Settings s;
  s._nameKey = name;
  for (int p = 0; p < Vorozedo::kCharacterPictures; ++p) s._art[p] = "characters/" + name + kPictureSuffixes[p];
  for (IngredientType t : prefers) s._ingredientPreferences[static_cast<int>(t)] = true;
  s._jumps = jumps;
  s._jumpForce = jumpForce;
  s._movementLength = walkIn;
  s._idleDuration = idle;
  s._unlockedByDefault = unlocked;
  return s;
}

bool ArtExists(const std::string& art) {
  std::error_code error;
  return std::filesystem::is_regular_file(engine::Content::Path("art/" + art + ".svg"), error);
}

// The ingredient named NAME as the ingredients file spells it, or None.
IngredientType IngredientNamed(const std::string& name) {
  for (int i = 0; i < Vorozedo::kIngredientTypes; ++i)
    if (name == ingredients_data::IngredientName(static_cast<IngredientType>(i))) return static_cast<IngredientType>(i);
  return IngredientType::None;
}

// "prefers": the ingredients the character may order, by name, separated by spaces.
void ReadPreferences(const engine::DataFile& entry, CharacterData::Settings& s) {
  std::istringstream words(entry.String("prefers", ""));
  std::string unknown;
  for (std::string word; words >> word;) {
    const IngredientType type = IngredientNamed(word);
    if (type == IngredientType::None)
      unknown += (unknown.empty() ? "" : " ") + word;
    else
      s._ingredientPreferences[static_cast<int>(type)] = true;
  }
  if (!unknown.empty()) entry.Complain("prefers", "names no ingredient '" + unknown + "'", "the others");
}

constexpr const char* kLeftOut = "nothing: the character is left out";

// The text of FIELD, or none (after one error line) when it is missing or empty.
std::optional<std::string> Required(const engine::DataFile& entry, std::string_view field) {
  if (!entry.Has(field)) {
    entry.Complain(field, "is missing", kLeftOut);
    return std::nullopt;
  }
  std::string text = entry.String(field, "");
  if (text.empty()) {
    entry.Complain(field, "is empty", kLeftOut);
    return std::nullopt;
  }
  return text;
}

// One character of the list, or none (after one error line) when it cannot be drawn or stored.
std::optional<CharacterData::Settings> ReadCharacter(const engine::DataFile& entry) {
  CharacterData::Settings s;
  const std::optional<std::string> name = Required(entry, "name");
  if (!name) return std::nullopt;
  s._nameKey = *name;
  const std::optional<std::string> art = Required(entry, "art");
  if (!art) return std::nullopt;
  for (int p = 0; p < Vorozedo::kCharacterPictures; ++p) {
    s._art[p] = *art + kPictureSuffixes[p];
    if (ArtExists(s._art[p])) continue;
    entry.Complain("art", "'" + *art + "' has no picture art/" + s._art[p] + ".svg", kLeftOut);
    return std::nullopt;
  }
  ReadPreferences(entry, s);
  s._jumps = entry.InRange("jumps", 0, kMostJumps, s._jumps);
  s._jumpForce = entry.InRange("jumpForce", 0.0f, kMostJumpForce, s._jumpForce);
  s._movementLength = entry.InRange("movementLength", 0.1f, kLongestWalkIn, s._movementLength);
  s._idleDuration = entry.InRange("idleDuration", 0.2f, kLongestIdlePeriod, s._idleDuration);
  s._unlockedByDefault = entry.Bool("unlockedByDefault", s._unlockedByDefault);
  return s;
}

// The characters that can be drawn and stored, in the file's order; every one unique by name.
std::vector<CharacterData::Settings> ReadCast(const engine::DataFile& file) {
  const std::vector<engine::DataFile> entries = file.Objects("characters");
  if (entries.size() > kMaxCharacters) {
    file.Complain("characters", "lists more than " + std::to_string(kMaxCharacters) + " characters");
    return {};
  }
  std::vector<CharacterData::Settings> cast;
  std::set<std::string> names;
  for (const engine::DataFile& entry : entries) {
    std::optional<CharacterData::Settings> s = ReadCharacter(entry);
    if (!s) continue;
    if (!names.insert(s->_nameKey).second) {
      entry.Complain("name", "'" + s->_nameKey + "' is taken by an earlier character", kLeftOut);
      continue;
    }
    cast.push_back(std::move(*s));
  }
  if (cast.empty()) {
    file.Complain("characters", "leaves no character to come in");
  } else if (std::none_of(cast.begin(), cast.end(), [](const auto& c) { return c._unlockedByDefault; })) {
    file.Complain("characters", "has none unlocked by default", "the first one unlocked");
    cast.front()._unlockedByDefault = true;
  }
  return cast;
}

// The star thresholds must rise and the mood thresholds keep neutral at or below happy.
void ReadThresholds(const engine::DataFile& file, CharacterManager::Settings& m) {
  const CharacterManager::Settings def;
  const engine::DataFile stars = file.Object("stars");
  const float two = stars.InRange("two", 0.0f, 100.0f, def._2StarSatisfaction);
  const float three = stars.InRange("three", 0.0f, 100.0f, def._3StarSatisfaction);
  const float four = stars.InRange("four", 0.0f, 100.0f, def._4StarSatisfaction);
  const float five = stars.InRange("five", 0.0f, 100.0f, def._5StarSatisfaction);
  if (two <= three && three <= four && four <= five) {
    m._2StarSatisfaction = two;
    m._3StarSatisfaction = three;
    m._4StarSatisfaction = four;
    m._5StarSatisfaction = five;
  } else {
    stars.Complain("two", "to 'five' must not fall");
  }
  const engine::DataFile moods = file.Object("moods");
  const float happy = moods.InRange("happyAbove", 0.0f, 100.0f, def._percentageToBeHappy);
  const float neutral = moods.InRange("neutralAbove", 0.0f, 100.0f, def._percentageToBeNeutral);
  if (neutral <= happy) {
    m._percentageToBeHappy = happy;
    m._percentageToBeNeutral = neutral;
  } else {
    moods.Complain("neutralAbove", "is above 'happyAbove'");
  }
}

}  // namespace

std::vector<CharacterData::Settings> DefaultCast() {
  using enum IngredientType;
  return {Character("baker", {Sauce, Cheese, Ham, Mushroom}, 2, 0.6f, 1.2f, 2.0f, true),
          Character("student", {Sauce, Cheese, Peperoni, Pineapple}, 3, 0.8f, 1.0f, 1.6f, true),
          Character("grandma", {Sauce, Cheese, Mushroom, Olives}, 1, 0.3f, 1.8f, 2.6f, true)};
}

CharactersData ReadFile(const std::string& path, const std::string& name) {
  CharactersData out;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return out;
  ReadThresholds(file, out.manager);
  std::vector<CharacterData::Settings> cast = ReadCast(file);
  if (!cast.empty()) out.cast = std::move(cast);
  return out;
}

CharactersData Read() { return ReadFile(engine::Content::Path("data/characters.json"), "data/characters.json"); }

}  // namespace characters_data
