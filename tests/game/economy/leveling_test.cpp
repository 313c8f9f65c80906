// The level panel after closing, through the real game scene: the day's review cards move the
// experience bar one by one, the level check keeps the day's experience (never below zero) or
// levels up dropping the points to spare, the gift rotation goes on across restarts, and a day
// without reviews goes straight to the store; and the levels' data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "game/core/game_types.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/leveling_data.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/store_manager.h"
#include "game/economy/xp_bar_flame.h"
#include "game/shop_front/door_closing.h"
#include "shell/localization_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/designer_file.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

// Plays the end of a day through the level panel in the real game scene, then checks the
// experience arithmetic and the data file without one. A test stores experience, loads the scene
// with a small level table, saves reviews and closes the door; the panel then counts the cards,
// checks the level and hands over to the gift or the store. Preferences carry experience, level
// and gift rotation from one load to the next. The order matters: stored values go in before the
// load or need another Awake(), and reviews go in before the door closes.
class LevelPanelTest : public GameSceneTest {
 protected:
  // Loads the game with EXPERIENCE stored and every level needing NEEDED (the bar read again
  // for that table).
  void LoadWith(int experience, int needed) {
    PlayerPrefs::SetInt(LevelingManager::CURRENT_XP_KEY, experience);
    LoadAndOpen();
    leveling = game->levelingManager;
    // One entry is enough for all levels, since a level past the end of the table uses its last
    // entry.
    leveling->settings._levelsXPNeeded = {needed};
    leveling->Awake();
  }
  // The day's end with reviews of STARS: the door closes and the level panel takes over.
  void CloseWithReviews(const std::vector<int>& stars) {
    auto* spawner = h.Find<PopReviewsSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Every review comes from the same character; only the stars differ. They must be saved before
    // the door closes, because a day without reviews skips the panel.
    for (int s : stars) spawner->SaveReview(&game->characterManager->Characters()[0], s);
    game->doorClosing->DoorCloses();
  }
  // The filled share of the bar, from 0 for empty to 1 for full.
  float Fill() const { return leveling->_xpProgressBarMask->fillAmount(); }
  // Waits for the gift of a level-up and taps it open; the gift's caption.
  std::string OpenTheGift() {
    LevelUpGift* gift = leveling->_levelUpGift;
    // On a timeout the text returned matches no real caption, so the caller's comparison fails and
    // shows what happened.
    if (!h.StepUntil([gift] { return gift->readyToBeOpened(); }, 10)) return "no gift";
    TapElement(gift->_box);
    return gift->_rewardText->text();
  }

  // Null until LoadWith() has run, and set again by each call, since every load brings a new
  // manager.
  LevelingManager* leveling = nullptr;
};

struct DayCase {
  const char* name;
  int stored;
  std::vector<int> stars;
  int needed;
  // These are running totals that include the stored points, not the gain of each card, and they
  // may go below zero or above what the level needs.
  std::vector<int> perCard;  // the day's experience as each card arrives
  int kept;                  // stored after the check
  int level;
};

class LevelPanelDay : public LevelPanelTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(LevelPanelDay, EachCardMovesTheBarAndTheCheckKeepsTheDaysExperience) {
  const DayCase& c = GetParam();
  LoadWith(c.stored, c.needed);
  // The bar starts from the stored points and not from empty: 4 of 30 in the first case.
  EXPECT_NEAR(Fill(), static_cast<float>(c.stored) / static_cast<float>(c.needed), 1e-4f);
  EXPECT_FALSE(leveling->_rectTransform->gameObject()->activeSelf()) << "hidden during the day";
  CloseWithReviews(c.stars);
  ASSERT_TRUE(h.StepUntil([this] { return leveling->opened(); }, 3));
  EXPECT_TRUE(leveling->_rectTransform->gameObject()->activeSelf());

  const float need = static_cast<float>(c.needed);
  int ups = 0;
  for (size_t i = 0; i < c.perCard.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(h.StepUntil([this, &c, i] { return leveling->auxXP() == c.perCard[i]; }, 3));
    const int before = i == 0 ? c.stored : c.perCard[i - 1];
    // The bar grows only if the total rises and the bar was not full already. With 12 needed, 0 to
    // 10 and 10 to 18 both grow, the second because 10 is still under 12, and 18 to 15 does not:
    // two sounds up, one down.
    const bool grows = c.perCard[i] > before && static_cast<float>(before) < need;
    ups += grows ? 1 : 0;
    // A growing bar sounds up, any other move down.
    EXPECT_EQ(h.log().Count("Sound XPUp"), ups);
    // Each card makes exactly one sound, so the downs are the cards so far minus the ups.
    EXPECT_EQ(h.log().Count("Sound XPDown"), static_cast<int>(i) + 1 - ups);
    if (grows) {
      // Half-way through the bar's growth the flame rides its end.
      h.StepSeconds(leveling->settings._scaleBarDuration / 2);
      const Rect bar = static_cast<RectTransform*>(leveling->_xpProgressBarMask->transform())->rect();
      EXPECT_TRUE(leveling->_xpBarFlame->following());
      // The flame's place follows from the fill: the bar's left edge plus the filled part of its
      // width.
      EXPECT_NEAR(leveling->_xpBarFlame->transform()->localPosition().x, bar.x + bar.width * Fill(), 0.5f);
    }
    // A full growth and a little more, so the bar has settled whether or not half of it was
    // stepped above.
    h.StepSeconds(leveling->settings._scaleBarDuration + 0.05);
    // The bar stops at its ends though the total does not: 18 of 12 shows as full, and -1 of 20 as
    // empty.
    EXPECT_NEAR(Fill(), std::clamp(static_cast<float>(c.perCard[i]) / need, 0.0f, 1.0f), 1e-3f);
    EXPECT_FALSE(leveling->_xpBarFlame->following());
  }
  ASSERT_TRUE(h.StepUntil([this] { return leveling->checked(); }, 3));
  EXPECT_EQ(leveling->CurrentXP(), c.kept);
  EXPECT_EQ(leveling->CurrentLevel(), c.level);
  // The same two values are read from the preferences too, since the next day starts from those
  // and not from this manager.
  EXPECT_EQ(PlayerPrefs::GetInt(LevelingManager::CURRENT_XP_KEY, -1), c.kept);
  EXPECT_EQ(PlayerPrefs::GetInt(LevelingManager::CURRENT_LEVEL_KEY, 0), c.level);
  // Stored levels count from 0 and the panel's from 1, so stored level 0 reads "1".
  EXPECT_EQ(leveling->_levelText->text(), std::to_string(c.level + 1));
  // Only days without a level-up go on to the store untouched; after a level-up the panel waits
  // for a tap on the gift, which has a test of its own.
  if (c.level == 0) {
    // No level-up: after a pause the panel slides out and the store opens.
    EXPECT_FALSE(game->storeManager->isOpen());
    ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen(); }, 3));
    EXPECT_FALSE(leveling->_rectTransform->gameObject()->activeSelf());
    EXPECT_FALSE(leveling->_levelUpGift->gameObject()->activeSelf());
  }
}

// Three stars and up give 2 points each, two stars take 1 and one star takes 3. So 4 becomes 10
// and 18, short of 30, and is kept; 0 becomes 10, 18 and 15, which passes 12 and drops the 3 to
// spare; 2 becomes -1 and -2, which is kept as 0.
INSTANTIATE_TEST_SUITE_P(Days, LevelPanelDay,
                         ::testing::Values(DayCase{"Grows", 4, {3, 4}, 30, {10, 18}, 18, 0},
                                           DayCase{"LevelsUpDroppingTheSpare", 0, {5, 4, 1}, 12, {10, 18, 15}, 0, 1},
                                           DayCase{"BadReviewsEmptyTheBarButNoLower", 2, {1, 2}, 20, {-1, -2}, 0, 0}),
                         [](const ::testing::TestParamInfo<DayCase>& p) { return std::string(p.param.name); });

// The reward is granted at the level check, while the gift is still closed: the money is there
// before any tap. Opening the gift only plays its animation and lets the store follow.
TEST_F(LevelPanelTest, ALevelUpShowsTheGiftWhichATapOpensBeforeTheStore) {
  LoadWith(0, 5);
  const float money = ProgressManager::Instance()->Money();
  // LoadWith() has already made the manager read the older count, so this one takes effect only
  // through the Awake() after it.
  PlayerPrefs::SetInt(LevelingManager::LAST_REWARD_COUNT_KEY, 2);
  leveling->Awake();  // reads the money turn of the rotation
  CloseWithReviews({5});
  LevelUpGift* gift = leveling->_levelUpGift;
  ASSERT_TRUE(h.StepUntil([this] { return leveling->checked(); }, 8));
  EXPECT_EQ(leveling->CurrentLevel(), 1);
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(),
                  money + static_cast<float>(leveling->settings._moneyRewardAmount));
  EXPECT_EQ(gift->_rewardText->text(), "+" + std::to_string(leveling->settings._moneyRewardAmount) + "$");
  EXPECT_FALSE(gift->_polaroidFrame->activeSelf());

  // A tap while the gift is still on its way changes nothing.
  TapElement(gift->_box);
  // An early tap must not be remembered either, or the gift would open by itself on arrival.
  EXPECT_FALSE(gift->opening());
  ASSERT_TRUE(h.StepUntil([gift] { return gift->readyToBeOpened(); }, 3));
  h.StepSeconds(3);
  EXPECT_FALSE(game->storeManager->isOpen()) << "the gift waits for its tap";
  TapElement(gift->_box);
  EXPECT_TRUE(gift->opening());
  EXPECT_FALSE(gift->readyToBeOpened());
  // The store may come only after the opening animation, so the limit is that animation's length
  // and 2 s more.
  ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen(); }, gift->settings._animationDuration + 2));
  EXPECT_FALSE(leveling->_rectTransform->gameObject()->activeSelf());
  EXPECT_FALSE(gift->gameObject()->activeSelf());
}

// With no cards to count, the panel never opens and the level check has nothing to change: the 7
// points stay as they were stored.
TEST_F(LevelPanelTest, ADayWithoutReviewsGoesStraightToTheStore) {
  LoadWith(7, 20);
  game->doorClosing->DoorCloses();
  ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen(); }, 3));
  EXPECT_FALSE(leveling->opened());
  EXPECT_FALSE(leveling->_rectTransform->gameObject()->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(LevelingManager::CURRENT_XP_KEY), 7);
}

// Three level-ups in a row, each after a fresh load. The stored count starts at 1 and goes to 2, 0
// and 1 again, which gives a customer, money and a topping, and leaves 1 in the file at the end.
TEST_F(LevelPanelTest, TheGiftsRotationGoesOnAcrossRestarts) {
  PlayerPrefs::SetInt(LevelingManager::LAST_REWARD_COUNT_KEY, 1);
  const auto toppings = [] {
    int unlocked = 0;
    for (int i = 0; i < static_cast<int>(IngredientType::Count); ++i)
      unlocked += ProgressManager::Instance()->IsIngredientUnlocked(static_cast<IngredientType>(i)) ? 1 : 0;
    return unlocked;
  };
  std::vector<std::string> gifts;
  std::vector<size_t> customers;
  std::vector<int> unlockedToppings;
  // Three gifts need four loads: the last pass only measures what the third gift changed, then
  // stops.
  for (int day = 0; day < 4; ++day) {
    SCOPED_TRACE(day);
    LoadWith(0, 5);
    ASSERT_EQ(leveling->CurrentLevel(), day) << "the level is read back";
    // Counted at the start of each day, so entry n shows the effect of the gifts from the n days
    // before it.
    customers.push_back(game->characterManager->SpawneableCharactersList().size());
    unlockedToppings.push_back(toppings());
    if (day == 3) break;
    CloseWithReviews({5});
    gifts.push_back(OpenTheGift());
    ASSERT_TRUE(h.StepUntil([this] { return game->storeManager->isOpen(); }, 5));
  }
  EXPECT_EQ(gifts, (std::vector<std::string>{LocalizationManager::Translate("newClient"),
                                             "+" + std::to_string(leveling->settings._moneyRewardAmount) + "$",
                                             LocalizationManager::Translate("newIngredient")}));
  // The new customer comes in from the next day on, and the new topping is unlocked.
  EXPECT_EQ(customers[1], customers[0] + 1);
  // The money and the topping must leave the customers alone, just as the customer and the money
  // must leave the toppings alone on the next line.
  EXPECT_EQ(customers[3], customers[1]);
  EXPECT_EQ(unlockedToppings[2], unlockedToppings[0]);
  EXPECT_EQ(unlockedToppings[3], unlockedToppings[0] + 1);
  // Quitting comes first, because the checks below read the file on disk and not the preferences
  // in memory.
  h.Quit();
  const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(h.PrefsPath()));
  EXPECT_EQ(prefs.at(LevelingManager::LAST_REWARD_COUNT_KEY).get<int>(), 1);
  EXPECT_EQ(prefs.at(LevelingManager::CURRENT_LEVEL_KEY).get<int>(), 3);
  // Each day brought 10 points where 5 were needed, and the spare 5 were dropped every time.
  EXPECT_EQ(prefs.at(LevelingManager::CURRENT_XP_KEY).get<int>(), 0);
}

// When no topping and no character is left to unlock, the gift falls back to money, so a level-up
// never comes without a reward.
TEST_F(LevelPanelTest, WithEverythingUnlockedEveryGiftIsMoney) {
  LoadWith(0, 5);
  ProgressManager* progress = ProgressManager::Instance();
  // Both loops run until nothing is left: the first call then gives a negative number and the
  // second gives false. The character list is refreshed afterwards so that it agrees with what was
  // unlocked.
  while (progress->UnlockNextIngredient() >= 0) {}
  while (game->characterManager->UnlockNextCharacter()) {}
  game->characterManager->RefreshCharacterList();
  const float money = progress->Money();
  CloseWithReviews({5});
  EXPECT_EQ(OpenTheGift(), "+" + std::to_string(leveling->settings._moneyRewardAmount) + "$");
  EXPECT_FLOAT_EQ(progress->Money(), money + static_cast<float>(leveling->settings._moneyRewardAmount));
}

// A level past the table takes its last entry, so level 5 needs 30. Three stars and up are
// multiplied, 5 stars at 2 points making 10, while one and two stars have fixed values that the
// star count does not touch.
TEST(LevelingMath, TheExperienceNeededAndEachReviewsExperience) {
  LevelingManager::Settings s;
  s._levelsXPNeeded = {10, 20, 30};
  s._xpPerReviewStar = 2;
  s._xp2StarReview = -1;
  s._xp1StarReview = -3;
  LevelingManager leveling;
  leveling.settings = s;
  for (auto [level, needed] : {std::pair{0, 10}, {2, 30}, {5, 30}}) EXPECT_EQ(leveling.GetXPToLevelUp(level), needed);
  for (auto [stars, xp] : {std::pair{5, 10}, {4, 8}, {3, 6}, {2, -1}, {1, -3}}) EXPECT_EQ(leveling.XPFor(stars), xp);
}

// The panel and each kind of gift fit on 9:16 and 9:21 phones; the pictures go to the
// temporary folder.
struct ScreenCase {
  int height;
  int rotation;  // which gift comes
  const char* gift;
};

class LevelPanelScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LevelPanelScreens, ThePanelAndTheGiftFitTheScreen) {
  const ScreenCase& c = GetParam();
  Harness h({1, 540, c.height});
  PlayerPrefs::SetInt(LevelingManager::CURRENT_XP_KEY, 12);
  PlayerPrefs::SetInt(LevelingManager::LAST_REWARD_COUNT_KEY, c.rotation);
  GameManager* game = LoadGameScene(h);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  LevelingManager* leveling = game->levelingManager;
  // The 12 stored points and a five-star card make 22 of 24, a nearly full bar for the picture;
  // the four-star card then brings 30 and the level-up whose gift is wanted.
  leveling->settings._levelsXPNeeded = {24};
  leveling->Awake();
  for (int stars : {5, 4}) h.Find<PopReviewsSpawner>()->SaveReview(&game->characterManager->Characters()[0], stars);
  game->doorClosing->DoorCloses();
  ASSERT_TRUE(h.StepUntil([leveling] { return leveling->auxXP() == 22; }, 8));
  const std::string name = std::to_string(540) + "x" + std::to_string(c.height) + "_" + c.gift;
  const auto shot = [&h, &name](const char* what) {
    h.SaveScreenshot(
        (std::filesystem::temp_directory_path() / ("forno_level_" + std::string(what) + "_" + name + ".png")).string());
  };
  shot("panel");
  const Vector2 canvas = Canvas::size();
  // Corners and canvas size are in the same units, so they are compared without converting to
  // screen pixels.
  const auto onScreen = [canvas](RectTransform* element) {
    for (Vector2 corner : element->GetCanvasCorners()) {
      EXPECT_GE(corner.x, 0);
      EXPECT_LE(corner.x, canvas.x);
      EXPECT_GE(corner.y, 0);
      EXPECT_LE(corner.y, canvas.y);
    }
  };
  onScreen(leveling->_rectTransform);
  LevelUpGift* gift = leveling->_levelUpGift;
  ASSERT_TRUE(h.StepUntil([gift] { return gift->readyToBeOpened(); }, 8));
  shot("gift");
  h.TapCentreOf(gift->_box);
  // The card needs time to come out of the box before it is pictured and measured.
  h.StepSeconds(1);
  shot("opened");
  onScreen(gift->_rewardCard);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelPanelScreens,
                         ::testing::Values(ScreenCase{960, 1, "customer"}, ScreenCase{1260, 0, "topping"},
                                           ScreenCase{960, 2, "money"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                           // The height alone would give two cases the same name, since 960
                           // appears twice, and test names within a suite must be unique.
                           return std::to_string(p.param.height) + "_" + p.param.gift;
                         });

// The rotation has three gifts, 0 to 2. A stored 7 or -2 must read as 0 with one warning naming
// the key, and must not be used as an index.
TEST_F(LevelPanelTest, AStoredRotationOutsideTheGiftsReadsAsTheFirst) {
  for (int stored : {7, -2}) {
    SCOPED_TRACE(stored);
    PlayerPrefs::SetInt(LevelingManager::LAST_REWARD_COUNT_KEY, stored);
    // Both passes share one log, so the warnings are counted before each load and only the new one
    // is checked.
    const int warnings = h.log().Count(LogLevel::Warning, LevelingManager::LAST_REWARD_COUNT_KEY);
    Load();
    EXPECT_EQ(game->levelingManager->lastRewardCount(), 0);
    EXPECT_EQ(h.log().Count(LogLevel::Warning, LevelingManager::LAST_REWARD_COUNT_KEY), warnings + 1);
  }
}

// The defaults in the code and the shipped file must be the same, so a change to one has to be
// made in the other.
TEST(LevelingData, TheShippedFileMatchesTheDefaults) {
  Log::SetEcho(false);
  DesignerFile file("data/leveling.json");
  LogCapture log;
  EXPECT_EQ(leveling_data::ReadFile(file.shipped(), file.name()), leveling_data::Leveling{});
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The pointer says where in the shipped file the bad value goes, and the field is the name the
// error line must give.
struct BadValue {
  const char* pointer;
  nlohmann::json value;
  const char* field;
};

class LevelingDataBad : public ::testing::TestWithParam<BadValue> {};

// The result is compared with the plain defaults, which works because the shipped file holds those
// same values.
TEST_P(LevelingDataBad, OneErrorLineAndTheDefault) {
  Log::SetEcho(false);
  DesignerFile file("data/leveling.json");
  LogCapture log;
  const leveling_data::Leveling read =
      leveling_data::ReadFile(file.With(GetParam().pointer, GetParam().value), file.name());
  ExpectOneErrorNaming(log, file.name(), GetParam().field);
  EXPECT_EQ(read, leveling_data::Leveling{});
}

// A list can fail by being empty, by a single 0 among good entries or by its length, here 201.
// Fields inside the gift block are named in the error by their last part alone.
INSTANTIATE_TEST_SUITE_P(Fields, LevelingDataBad,
                         ::testing::Values(BadValue{"/levelsXPNeeded", nlohmann::json::array(), "levelsXPNeeded"},
                                           BadValue{"/levelsXPNeeded", {20, 0, 40}, "levelsXPNeeded"},
                                           BadValue{"/levelsXPNeeded", std::vector<int>(201, 10), "levelsXPNeeded"},
                                           BadValue{"/moneyRewardAmount", -5, "moneyRewardAmount"},
                                           BadValue{"/xpPerReviewStar", 1e6, "xpPerReviewStar"},
                                           BadValue{"/xp1StarReview", "minus three", "xp1StarReview"},
                                           BadValue{"/appearDuration", 0, "appearDuration"},
                                           BadValue{"/scaleBarEase", "Wobbly", "scaleBarEase"},
                                           BadValue{"/gift/animationDuration", 1e9, "animationDuration"},
                                           BadValue{"/gift/polaroidRewardTint", "yellow", "polaroidRewardTint"}));

// A missing file is one error naming it, and the caller still gets a complete set of values to
// play with.
TEST(LevelingData, AMissingFileGivesTheDefaults) {
  Log::SetEcho(false);
  DesignerFile file("data/leveling.json");
  LogCapture log;
  EXPECT_EQ(leveling_data::ReadFile(file.missing(), file.name()), leveling_data::Leveling{});
  EXPECT_EQ(log.Count(LogLevel::Error, file.name()), 1);
}

}  // namespace
}  // namespace forno_test
