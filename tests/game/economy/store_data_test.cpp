// The designer files of the store, the cook's skins and the decorations: the shipped ones, and
// the refusals of bad values, each with one error line naming file and field and a safe default.
#include "game/economy/store_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/economy/decoration_data.h"
#include "game/economy/player_skin_data.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using engine::LogCapture;
using engine::LogLevel;
using Entry = StoreManager::ButtonEntry;

// Reads the store, skin and decoration files, first as shipped and then with one field broken at a
// time. The shipped files must log no error and agree with each other, since the store sells skins
// and looks that the other two files define. For the refusals, each table row alters one field, a
// parameterized test reads the altered file under a log capture, and the row's own check confirms
// the fallback. Some bad values are replaced by a default, while others drop the whole button.
class StoreDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_F(StoreDataTest, TheShippedFilesReadWithoutAComplaint) {
  LogCapture log;
  const DesignerFile store("data/store.json"), skins("data/skins.json"), decorations("data/decorations.json");
  const StoreManager::Settings s = store_data::ReadFile(store.shipped(), store.name());
  const std::vector<PlayerSkinData> cooks = player_skin_data::ReadFile(skins.shipped(), skins.name());
  const std::vector<DecorationItemData> places = decoration_data::ReadFile(decorations.shipped(), decorations.name());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  ASSERT_GE(cooks.size(), 5u);
  // The refusal case for Plant relies on these five places and on their order.
  ASSERT_EQ(places.size(), 5u);
  for (const DecorationItemData& place : places)
    EXPECT_EQ(place.ItemSkins.size(), 3u) << DecorationName(place.decorationId);
  // Every skin but the first and every look but each place's default is for sale, once.
  size_t skinsSold = 0, looksSold = 0;
  for (const Entry& b : s.ingredientButtons) {
    ASSERT_EQ(b.values.size(), 1u);
    // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
    skinsSold += b.kind == Entry::Kind::Skin;
    looksSold += b.kind == Entry::Kind::Decoration;
    // The cast turns a negative index into a huge number, so this one comparison refuses both ends
    // of the range.
    if (b.kind == Entry::Kind::Skin) { EXPECT_LT(static_cast<size_t>(b.skin), cooks.size()); }
  }
  EXPECT_EQ(skinsSold, cooks.size() - 1);
  // Each of the five places has three looks, of which the default is not sold, so 5 * 2 = 10 are.
  EXPECT_EQ(looksSold, 5u * 2);
  ASSERT_EQ(s.upgradeButtons.size(), 4u);
  for (const Entry& b : s.upgradeButtons) EXPECT_NE(b.upgrade, UpgradeType::NumOfOvens);
}

// One refusal. The check does the reading itself and must read the file just once, because the
// test expects a single error line in the log and a second read would log the complaint again.
struct BadCase {
  const char* file;
  const char* pointer;  // the field broken in the shipped file
  nlohmann::json value;
  const char* field;  // named in the one error line
  // What is used instead, checked on what was read.
  std::function<void(const DesignerFile&, const std::string&)> check;
};

// The path may lead to an altered copy, so the designer file's own name is handed over as well for
// the error line to carry.
StoreManager::Settings ReadStore(const DesignerFile& f, const std::string& path) {
  return store_data::ReadFile(path, f.name());
}
// Read once while the program's globals are set up, before any test runs, as the measure for
// checks that expect one button fewer. Lines logged by this read therefore fall outside the
// captures of the tests.
const StoreManager::Settings kShippedStore = [] {
  const DesignerFile f("data/store.json");
  return ReadStore(f, f.shipped());
}();

void FirstPriceIs(const DesignerFile& f, const std::string& path, int price) {
  const StoreManager::Settings s = ReadStore(f, path);
  // Calling front() on an empty list is undefined, so the check stops here if the button was
  // dropped rather than given a default price.
  ASSERT_FALSE(s.ingredientButtons.empty());
  EXPECT_EQ(s.ingredientButtons.front().values.front()._price, price);
}
void FirstButtonLeftOut(const DesignerFile& f, const std::string& path) {
  EXPECT_EQ(ReadStore(f, path).ingredientButtons.size(), kShippedStore.ingredientButtons.size() - 1);
}
void FirstUpgradeLeftOut(const DesignerFile& f, const std::string& path) {
  const StoreManager::Settings s = ReadStore(f, path);
  ASSERT_EQ(s.upgradeButtons.size(), kShippedStore.upgradeButtons.size() - 1);
  // The count alone would not tell which button went; the second shipped upgrade now standing
  // first shows that it was the broken one.
  EXPECT_EQ(s.upgradeButtons.front().upgrade, kShippedStore.upgradeButtons[1].upgrade);
}

// StoreDataTest brings the quiet log and the gtest base, the parameter interface brings GetParam.
class BadDesignerValue : public StoreDataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDesignerValue, GetsOneLineNamingFileAndFieldAndADefault) {
  const BadCase& c = GetParam();
  const DesignerFile f(c.file);
  const std::string path = f.With(c.pointer, c.value);
  // Must stand before the check, which is where the altered file is read.
  LogCapture log;
  c.check(f, path);
  ExpectOneErrorNaming(log, c.file, c.field);
}

// Builds the JSON text of a list with the given number of entries, a comma before each but the
// first: 2 gives [{"price": 10},{"price": 10}], and 0 gives []. The refusals use 11 entries, for
// upgrade levels and for a place's looks.
std::string Levels(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + std::string(R"({"price": 10})");
  return "[" + list + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BadDesignerValue,
    ::testing::Values(BadCase{"data/store.json", "/oneTime/0/price", -1, "price",
                              [](const DesignerFile& f, const std::string& p) { FirstPriceIs(f, p, 0); }},
                      BadCase{"data/store.json", "/oneTime/0/price", 1e9, "price",
                              [](const DesignerFile& f, const std::string& p) { FirstPriceIs(f, p, 0); }},
                      BadCase{"data/store.json", "/oneTime/0/currency", "GOLD", "currency",
                              [](const DesignerFile& f, const std::string& p) {
                                // An unknown currency keeps the button and falls back to MONEY,
                                // unlike an unknown ingredient, which drops the button.
                                EXPECT_EQ(ReadStore(f, p).ingredientButtons.front().values.front()._currencyType,
                                          CurrencyType::MONEY);
                              }},
                      BadCase{"data/store.json", "/oneTime/0/ingredient", "Anchovy", "ingredient", FirstButtonLeftOut},
                      BadCase{"data/store.json", "/upgrades/0/upgrade", "NumOfOvens", "upgrade", FirstUpgradeLeftOut},
                      BadCase{"data/store.json", "/upgrades/0/levels", nlohmann::json::parse(Levels(11)), "levels",
                              FirstUpgradeLeftOut},
                      BadCase{"data/store.json", "/timeIn", 0, "timeIn",
                              [](const DesignerFile& f, const std::string& p) {
                                // Compared with freshly built Settings, so the expected value
                                // follows the default in the code.
                                EXPECT_FLOAT_EQ(ReadStore(f, p)._timeIn, StoreManager::Settings{}._timeIn);
                              }},
                      BadCase{"data/skins.json", "/skins/1/pitchScale", 10, "pitchScale",
                              [](const DesignerFile& f, const std::string& p) {
                                // Index 1 matches the entry broken by the pointer /skins/1.
                                EXPECT_FLOAT_EQ(player_skin_data::ReadFile(p, f.name())[1].PitchScale, 1);
                              }},
                      BadCase{"data/skins.json", "/skins", nlohmann::json::array(), "skins",
                              [](const DesignerFile& f, const std::string& p) {
                                EXPECT_EQ(player_skin_data::ReadFile(p, f.name()).size(), 1u)
                                    << "the kitchen's own look";
                              }},
                      BadCase{"data/decorations.json", "/places/Plant/looks", nlohmann::json::parse(Levels(11)),
                              "Plant",
                              [](const DesignerFile& f, const std::string& p) {
                                const std::vector<DecorationItemData> places = decoration_data::ReadFile(p, f.name());
                                ASSERT_EQ(places.size(), 5u);
                                // Index 1 is Plant. The refused list leaves it a single look
                                // without a picture, while place 0 keeps its three.
                                EXPECT_EQ(places[1].ItemSkins.size(), 1u) << "an empty place, the others as shipped";
                                EXPECT_TRUE(places[1].ItemSkins[0].pictureName.empty());
                                EXPECT_EQ(places[0].ItemSkins.size(), 3u);
                              }}),
    [](const ::testing::TestParamInfo<BadCase>& param) {
      // Several rows break the same field, and gtest needs unique names, so the row's index is
      // added: the first two become price0 and price1.
      return std::string(param.param.field) + std::to_string(param.index);
    });

}  // namespace
}  // namespace forno_test
