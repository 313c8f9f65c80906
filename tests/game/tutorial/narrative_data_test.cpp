// The designers' scripted days: the shipped story and its texts in every language, and the
// refusal of bad values with one line naming the file and the field and a safe default.
#include "game/tutorial/narrative_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/customers/characters_data.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/customers/shipped_texts.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Vorozedo::CharacterData;
using Vorozedo::CharacterInteraction;
using Vorozedo::IngredientType;

// Each test writes or picks a file, reads it against the shipped cast and texts, and compares both
// the data and the errors logged. The LogCapture has to exist before the read, or its errors are
// missed.
class NarrativeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bad files below log errors on purpose; without this they would be echoed among the
    // test's results.
    engine::Log::SetEcho(false);
    // Comes before the cast is read, which is itself part of the project's content.
    UseProjectContent();
    for (CharacterData::Settings& s : characters_data::Read().cast) cast.emplace_back(std::move(s));
  }
  narrative_data::NarrativeData Read(const std::string& path) {
    // The path says what to open and file.name() what the errors call it, so a changed copy is
    // still reported under the designers' file name. The last argument tells the reader whether a
    // text key exists, judged by the English table alone.
    return narrative_data::ReadFile(path, file.name(), cast, [this](const std::string& key) {
      return texts.languages.at(Texts::LanguageCode::EN).contains(key);
    });
  }
  // A file with only day 1 and its one interaction ENTRY.
  std::string DayOneWith(const nlohmann::json& entry) const {
    // nlohmann takes a braced list of pairs that start with a string as an object and other lists
    // as arrays, so the extra braces round the day and round entry each make an array of one.
    return file.Write(nlohmann::json{{"days", {{{"day", 1}, {"interactions", {entry}}}}}}.dump());
  }
  // Points into cast, as the characters of a scene do, so the tests compare addresses and not
  // names. Null for a name the cast lacks.
  const CharacterData* Named(const std::string& name) const {
    for (const CharacterData& c : cast)
      if (c.name() == name) return &c;
    return nullptr;
  }

  DesignerFile file{"data/narrative.json"};
  Texts::Texts texts = ShippedTexts();
  // Filled once in SetUp and not to be added to after a read: growing the vector would move its
  // elements and leave the scenes' pointers dangling.
  std::vector<CharacterData> cast;
};

TEST_F(NarrativeDataTest, TheShippedStoryScriptsDaysOneToFiveInEveryLanguageAndLeavesDayZeroToTheTutorial) {
  LogCapture log;
  const narrative_data::NarrativeData data = Read(file.shipped());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The events are indexed by day, so five scripted days need six entries, with an empty one at 0.
  ASSERT_EQ(data.events.size(), 6u);
  EXPECT_TRUE(data.events[0]._characterInteractions.empty()) << "day 0 is the first pizza's";
  // Gathered over all five days, because no single day has to contain such a scene.
  bool together = false, hidden = false;
  for (int day = 1; day <= 5; ++day) {
    const auto& interactions = data.events[static_cast<size_t>(day)]._characterInteractions;
    EXPECT_FALSE(interactions.empty()) << "day " << day;
    for (const CharacterInteraction& scene : interactions) {
      together |= scene.Characters.size() > 1;
      hidden |= scene.InvisibleCharacter && scene.InvisibleIngredients;
      EXPECT_FALSE(scene.DialogueSequence.empty()) << "day " << day;
      for (const Vorozedo::Dialogue& line : scene.DialogueSequence)
        for (const auto& [language, table] : texts.languages) {
          // Goes further than the reader's own key check, which sees English only. It is fatal
          // because at() on the next line throws for a key that is missing.
          ASSERT_TRUE(table.contains(line.DialogueKey)) << line.DialogueKey;
          EXPECT_FALSE(table.at(line.DialogueKey).empty()) << line.DialogueKey << " in language " << int(language);
        }
    }
  }
  EXPECT_TRUE(together) << "some scene brings several customers";
  EXPECT_TRUE(hidden) << "some scene hides its customer and its order";
}

TEST_F(NarrativeDataTest, AnInteractionIsReadWithItsCastItsLinesItsOrdererAndItsPizza) {
  LogCapture log;
  const narrative_data::NarrativeData data = Read(DayOneWith({
      {"characters", "grandma grandpa"},
      {"ordering", "grandpa"},
      {"invisibleIngredients", true},
      {"pizzaIngredients", {true, true, false, true, false, false, false, true}},
      {"dialogue",
       {{{"character", "grandpa"}, {"key", "story1_grandpa_1"}},
        {{"character", "grandma"}, {"key", "story1_grandma_1"}}}},
  }));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // One scripted day gives two entries: the empty day 0 and day 1.
  ASSERT_EQ(data.events.size(), 2u);
  ASSERT_EQ(data.events[1]._characterInteractions.size(), 1u);
  const CharacterInteraction& scene = data.events[1]._characterInteractions[0];
  ASSERT_EQ(scene.Characters.size(), 2u);
  EXPECT_EQ(scene.Characters[0], Named("grandma"));
  // The orderer is the second of the cast on purpose: the first is also what a bad "ordering"
  // falls back to, so naming grandma would prove nothing.
  EXPECT_EQ(scene.CharacterOrdering, Named("grandpa"));
  ASSERT_EQ(scene.DialogueSequence.size(), 2u);
  EXPECT_EQ(scene.DialogueSequence[0].Character, Named("grandpa"));
  EXPECT_EQ(scene.DialogueSequence[1].DialogueKey, "story1_grandma_1");
  EXPECT_TRUE(scene.InvisibleIngredients);
  // The entry leaves out this field and the random order, and both read as false.
  EXPECT_FALSE(scene.InvisibleCharacter);
  EXPECT_FALSE(scene.IsRandomOrder);
  const std::array<bool, Vorozedo::kIngredientTypes> pizza{true, true, false, true, false, false, false, true};
  EXPECT_EQ(scene.PizzaIngredients, pizza);
}

// An interaction whose field FIELD is wrong: one error line naming it, and what is kept.
struct BadInteraction {
  const char* what;
  nlohmann::json entry;
  // The error line has to contain this name, so that a designer can find the value to mend.
  const char* field;
  size_t characters;  // left in the interaction
  size_t lines;
  // The flags expected after mending, not those written in the entry.
  std::array<bool, Vorozedo::kIngredientTypes> pizza;
};

// A line that is right in itself: the baker is in the scene of each case that uses it and the key
// is in the texts. The one error counted then comes from the case's own fault.
const nlohmann::json kLine = {{"character", "baker"}, {"key", "story2_baker_1"}};
// Fixed at eight, so it fits the pizza fields only while kIngredientTypes is eight; a new
// ingredient stops this from compiling.
constexpr std::array<bool, 8> kSauceAndCheese{true, true, false, false, false, false, false, false};

TEST_F(NarrativeDataTest, ABadValueGetsOneLineNamingFileAndFieldAndTheInteractionIsMended) {
  const BadInteraction cases[] = {
      {"an unknown character is left out",
       {{"characters", "baker nobody"}, {"pizzaIngredients", kSauceAndCheese}, {"dialogue", {kLine}}},
       "characters",
       1,
       1,
       kSauceAndCheese},
      {"an orderer not in the scene gives the first character",
       {{"characters", "baker"}, {"ordering", "grandma"}, {"pizzaIngredients", kSauceAndCheese}, {"dialogue", {kLine}}},
       "ordering",
       1,
       1,
       kSauceAndCheese},
      {"a speaker not in the scene loses its line",
       {{"characters", "baker"},
        {"pizzaIngredients", kSauceAndCheese},
        {"dialogue", {kLine, {{"character", "grandma"}, {"key", "story1_grandma_1"}}}}},
       "character",
       1,
       1,
       kSauceAndCheese},
      {"a key missing from the text table loses its line",
       {{"characters", "baker"},
        {"pizzaIngredients", kSauceAndCheese},
        {"dialogue", {kLine, {{"character", "baker"}, {"key", "no_such_line"}}}}},
       "key",
       1,
       1,
       kSauceAndCheese},
      {"fewer than eight flags are filled up with false",
       {{"characters", "baker"}, {"pizzaIngredients", {true, true, true}}, {"dialogue", {kLine}}},
       "pizzaIngredients",
       1,
       1,
       {true, true, true, false, false, false, false, false}},
      {"more than eight flags are cut to the eight",
       {{"characters", "baker"},
        {"pizzaIngredients", {true, true, false, false, false, false, false, true, true, true}},
        {"dialogue", {kLine}}},
       "pizzaIngredients",
       1,
       1,
       {true, true, false, false, false, false, false, true}},
      {"a flag that is not true or false gives no ingredient",
       {{"characters", "baker"}, {"pizzaIngredients", {true, 1, false}}, {"dialogue", {kLine}}},
       "pizzaIngredients",
       1,
       1,
       {}},
      {"a scripted order without its flags gives no ingredient",
       {{"characters", "baker"}, {"dialogue", {kLine}}},
       "pizzaIngredients",
       1,
       1,
       {}},
  };
  for (const BadInteraction& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, so the count of errors starts from zero.
    LogCapture log;
    const narrative_data::NarrativeData data = Read(DayOneWith(c.entry));
    ExpectOneErrorNaming(log, file.name(), c.field);
    ASSERT_EQ(data.events.size(), 2u);
    ASSERT_EQ(data.events[1]._characterInteractions.size(), 1u);
    const CharacterInteraction& scene = data.events[1]._characterInteractions[0];
    EXPECT_EQ(scene.Characters.size(), c.characters);
    // Holds for both ways to get here: an entry with no "ordering" at all, and one that names
    // somebody outside the scene.
    EXPECT_EQ(scene.CharacterOrdering, scene.Characters.front());
    EXPECT_EQ(scene.DialogueSequence.size(), c.lines);
    // A list of the wrong length keeps its good flags, but one value of the wrong type loses them
    // all: {true, true, true} gives three ingredients, {true, 1, false} gives none, not even the
    // first.
    EXPECT_EQ(scene.PizzaIngredients, c.pizza);
  }
}

// A file whose day or interaction cannot be played at all: one line naming FIELD, nothing scripted.
struct LeftOut {
  const char* what;
  nlohmann::json file;
  const char* field;
};

TEST_F(NarrativeDataTest, ADayOrAnInteractionThatCannotBePlayedIsLeftOutWithOneLine) {
  // A random order needs neither flags nor dialogue, so this scene is complete and only the day or
  // the cast round it can be at fault.
  const nlohmann::json scene = {{"characters", "baker"}, {"randomOrder", true}};
  const LeftOut cases[] = {
      {"day 0 belongs to the first pizza", {{"days", {{{"day", 0}, {"interactions", {scene}}}}}}, "day"},
      {"a day past the last", {{"days", {{{"day", 999}, {"interactions", {scene}}}}}}, "day"},
      {"nobody the cast knows",
       {{"days", {{{"day", 1}, {"interactions", {{{"characters", "nobody"}, {"randomOrder", true}}}}}}}},
       "characters"},
      {"no characters at all", {{"days", {{{"day", 1}, {"interactions", {{{"randomOrder", true}}}}}}}}, "characters"},
      {"too many interactions in a day",
       {{"days",
         {{{"day", 1}, {"interactions", std::vector<nlohmann::json>(narrative_data::kMaxInteractions + 1, scene)}}}}},
       "interactions"},
  };
  for (const LeftOut& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const narrative_data::NarrativeData data = Read(file.Write(c.file.dump()));
    ExpectOneErrorNaming(log, file.name(), c.field);
    // The field is a plain char pointer, so it is made a string first; == on the pointers would
    // compare addresses. This is the one case that keeps something: of kMaxInteractions + 1 scenes
    // only the last is dropped.
    if (std::string(c.field) == "interactions") {
      ASSERT_EQ(data.events.size(), 2u);
      EXPECT_EQ(data.events[1]._characterInteractions.size(), narrative_data::kMaxInteractions) << "the first ones";
    } else {
      // How many days come back is left open here: an empty list passes as well as a list of empty
      // days.
      for (const Vorozedo::NarrativeEventData& event : data.events) EXPECT_TRUE(event._characterInteractions.empty());
    }
  }
}

TEST_F(NarrativeDataTest, ReadingTimesOutOfBoundsAndAMissingFileGiveTheBuiltInValues) {
  // Expected values come from the default constructor and not from numbers written here, so new
  // defaults need no change in this test.
  const Vorozedo::NarrativeManager::Settings defaults;
  // Zero and 1e9 lie past the two ends of the range for a line, -1 lies below that for a letter,
  // and "slow" is not a number at all.
  for (const auto& [field, value] : std::vector<std::pair<std::string, nlohmann::json>>{
           {"secondsPerLine", 0}, {"secondsPerLine", 1e9}, {"secondsPerLetter", -1}, {"secondsPerLetter", "slow"}}) {
    SCOPED_TRACE(field + " " + value.dump());
    LogCapture log;
    // Changes one value of the shipped file, found by its JSON path such as
    // /reading/secondsPerLine, and leaves the days as they are.
    const narrative_data::NarrativeData data = Read(file.With("/reading/" + field, value));
    ExpectOneErrorNaming(log, file.name(), field);
    // The whole settings are compared, so the reading time that was not touched has to come out at
    // its default too.
    EXPECT_EQ(data.settings, defaults);
    EXPECT_EQ(data.events.size(), 6u) << "the days are read all the same";
  }
  LogCapture log;
  const narrative_data::NarrativeData none = Read(file.missing());
  // There is no field to name when the file itself is missing, so only the file's name is looked
  // for.
  EXPECT_EQ(log.Count(LogLevel::Error, file.name()), 1);
  // Not even day 0 has an entry then, so code that looks up a day has to check the size of the
  // list first.
  EXPECT_TRUE(none.events.empty()) << "no script: every day has random customers";
}

}  // namespace
}  // namespace forno_test
