// The designer's cast: the shipped file, the refusal of bad values with one line naming the
// file and the field, characters that cannot be drawn or stored left out, and the built-in cast.
#include "game/customers/characters_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Vorozedo::CharacterData;
using Vorozedo::IngredientType;

// The shipped file with the field at POINTER set to VALUE, refused on one line naming FIELD.
struct FieldCase {
  // A JSON pointer into the shipped file; the number in it is a zero-based index, so
  // /characters/0/jumps is the first character's jumps.
  const char* pointer;
  nlohmann::json value;
  // The text the single error line has to contain, in these cases the last part of the pointer.
  const char* field;
};

class CharactersDataTest : public ::testing::Test {
 protected:
  // A character whose art cannot be found is left out of the cast, as the characters/nobody case
  // shows, so the project's content has to be in place before a test calls Read.
  void SetUp() override {
    engine::Log::SetEcho(false);
    UseProjectContent();  // the art the characters name
  }
  DesignerFile file{"data/characters.json"};
  // The path read and the name reported are separate: the path may lead to a changed copy, while
  // the errors still have to carry the name of the designer's file.
  characters_data::CharactersData Read(const std::string& path) const {
    return characters_data::ReadFile(path, file.name());
  }
};

TEST_F(CharactersDataTest, TheShippedCastHasEightDistinctCharactersThreeOfThemFromTheStart) {
  LogCapture log;
  const characters_data::CharactersData data = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // An assertion rather than an expectation, because front() and cast[1] below need the entries to
  // exist.
  ASSERT_GE(data.cast.size(), 8u);
  int unlocked = 0;
  // Holds each character's whole row of preference flags, so two characters with exactly the same
  // tastes collapse into one entry and the size check below fails.
  std::set<std::array<bool, Vorozedo::kIngredientTypes>> tastes;
  for (const CharacterData::Settings& c : data.cast) {
    // The flag adds 0 or 1, which makes the sum the number of characters unlocked from the start.
    unlocked += c._unlockedByDefault;
    tastes.insert(c._ingredientPreferences);
    EXPECT_TRUE(c._ingredientPreferences[static_cast<int>(IngredientType::Sauce)]) << c._nameKey;
  }
  EXPECT_EQ(unlocked, 3);
  EXPECT_EQ(tastes.size(), data.cast.size());
  EXPECT_TRUE(data.cast.front()._unlockedByDefault);
  // The picture's name is built from the name key: a key of baker would give
  // characters/baker_order_neutral.
  EXPECT_EQ(data.cast[1]._art[static_cast<int>(Vorozedo::CharacterPicture::OrderNeutral)],
            "characters/" + data.cast[1]._nameKey + "_order_neutral");
}

TEST_F(CharactersDataTest, ABadValueGetsOneLineNamingFileAndFieldAndTheCharacterKeepsTheRest) {
  // Each case changes one value and leaves the rest of the shipped file valid, so exactly one
  // error is expected. The values cover numbers out of range, a string where a flag belongs and a
  // list with one unknown word.
  const FieldCase cases[] = {
      {"/characters/0/jumps", 99, "jumps"},
      {"/characters/0/jumpForce", -1, "jumpForce"},
      {"/characters/0/movementLength", 0, "movementLength"},
      {"/characters/0/idleDuration", 1e30, "idleDuration"},
      {"/characters/0/unlockedByDefault", "yes", "unlockedByDefault"},
      {"/characters/0/prefers", "Sauce Anchovy", "prefers"},
      {"/stars/two", 90, "two"},
      {"/stars/five", 101, "five"},
      {"/moods/neutralAbove", 80, "neutralAbove"},
  };
  // The unchanged cast is the reference: a refused field must neither drop a character nor change
  // who comes first.
  const characters_data::CharactersData shipped = Read(file.shipped());
  for (const FieldCase& c : cases) {
    // A fresh capture for each case keeps the errors of the earlier cases out of the count.
    LogCapture log;
    const characters_data::CharactersData data = Read(file.With(c.pointer, c.value));
    ExpectOneErrorNaming(log, file.name(), c.field);
    ASSERT_EQ(data.cast.size(), shipped.cast.size()) << c.pointer;
    EXPECT_EQ(data.cast[0]._nameKey, shipped.cast[0]._nameKey);
  }
  LogCapture log;
  // A list is judged word by word: the unknown Anchovy is dropped and Sauce stays. The count of
  // exactly one flag shows that no other preference was filled in to replace the bad word.
  const characters_data::CharactersData data = Read(file.With("/characters/0/prefers", "Sauce Anchovy"));
  const auto& prefers = data.cast[0]._ingredientPreferences;
  EXPECT_TRUE(prefers[static_cast<int>(IngredientType::Sauce)]);
  EXPECT_EQ(std::count(prefers.begin(), prefers.end(), true), 1);
  // A refused star level goes back to the value of a default-constructed Settings, not to the one
  // in the shipped file.
  EXPECT_EQ(Read(file.With("/stars/two", 90)).manager._2StarSatisfaction,
            Vorozedo::CharacterManager::Settings{}._2StarSatisfaction);
}

TEST_F(CharactersDataTest, ACharacterThatCannotBeDrawnOrStoredIsLeftOutWithOneLine) {
  // A bad name or art has no usable default, so here the whole character goes instead of the one
  // field. The second character is the one changed, which leaves a neighbour on each side to
  // check.
  const FieldCase cases[] = {
      {"/characters/1/name", "", "name"},
      {"/characters/1/name", "baker", "name"},  // taken by the first
      {"/characters/1/art", "characters/nobody", "art"},
      {"/characters/1/art", "", "art"},
  };
  const characters_data::CharactersData shipped = Read(file.shipped());
  for (const FieldCase& c : cases) {
    LogCapture log;
    const characters_data::CharactersData data = Read(file.With(c.pointer, c.value));
    ExpectOneErrorNaming(log, file.name(), c.field);
    ASSERT_EQ(data.cast.size(), shipped.cast.size() - 1) << c.pointer;
    // The third shipped character moves up into the gap, so the order of the others is kept.
    EXPECT_EQ(data.cast[1]._nameKey, shipped.cast[2]._nameKey);
  }
}

TEST_F(CharactersDataTest, ACastLeftEmptyOrLockedFallsBackSafely) {
  {
    LogCapture log;
    const characters_data::CharactersData data = Read(file.Write(
        R"({"stars": {"two": 20, "three": 40, "four": 60, "five": 80}, "moods": {"happyAbove": 66, "neutralAbove": 33},
            "characters": [{"name": "", "art": "characters/baker"}]})"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);  // the nameless one, and the empty cast
    EXPECT_TRUE(log.Contains("'characters'"));
    // With nobody left from the file, the entire built-in cast takes over.
    EXPECT_EQ(data.cast.size(), characters_data::DefaultCast().size());
  }
  {
    LogCapture log;
    // The library reads a list of pairs that each start with a string as an object, so these
    // braces make an array holding one character.
    const characters_data::CharactersData data =
        Read(file.With("/characters", nlohmann::json::array({{{"name", "solo"},
                                                              {"art", "characters/child"},
                                                              {"prefers", "Sauce"},
                                                              {"jumps", 1},
                                                              {"jumpForce", 1},
                                                              {"movementLength", 1},
                                                              {"idleDuration", 1},
                                                              {"unlockedByDefault", false}}})));
    ExpectOneErrorNaming(log, file.name(), "characters");
    ASSERT_EQ(data.cast.size(), 1u);
    // The file says false, yet the only character comes out unlocked: a cast with nobody to send
    // in would leave the shop without customers.
    EXPECT_TRUE(data.cast[0]._unlockedByDefault);
  }
  LogCapture log;
  // A missing file also gives the built-in cast, and costs one error line.
  EXPECT_EQ(Read(file.missing()).cast.size(), characters_data::DefaultCast().size());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(CharactersDataTest, TheBuiltInCastIsDrawnFromShippedArt) {
  LogCapture log;
  // The art names carry no folder root or extension, so both are added here to find the drawing in
  // the source tree. Any picture added to the built-in cast needs its file there too.
  for (const CharacterData::Settings& c : characters_data::DefaultCast())
    for (const std::string& art : c._art)
      EXPECT_TRUE(std::filesystem::exists(std::string(FORNO_SOURCE_DIR) + "/content/art/" + art + ".svg")) << art;
}

}  // namespace
}  // namespace forno_test
