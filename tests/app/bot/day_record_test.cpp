// The day's figures read from the game itself: whole days played with real pointer events, one
// served and shopped in, one where nobody is served, each giving its row as the store is left;
// and the CSV those rows are written to.
#include "app/bot/day_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/launcher.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_manager.h"
#include "game/economy/leveling_manager.h"
#include "tests/game/day/day_player.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class DayRecordTest : public DayPlayerTest {
 protected:
  DayRecordTest() : recorder_("good", [this](const bot::DayRecord& row) { rows.push_back(row); }) {}

  // The store's continue, which ends the day's row.
  void LeaveTheStore() {
    TapElement(game->storeManager->_nextButton);
    h.Step();
  }
  // The first topping on the store's first page the balance covers, bought by a tap.
  int BuyATopping() {
    for (size_t i = 0; i < 4 && i < game->storeManager->_ingredientButtons.size(); ++i) {
      StoreButton* button = game->storeManager->_ingredientButtons[i];
      if (!button->CanPurchase()) continue;
      const int price = button->CurrentPrice();
      TapElement(button->_buyButton);
      h.Step();
      return price;
    }
    ADD_FAILURE() << "nothing on the first page to buy";
    return 0;
  }

  std::vector<bot::DayRecord> rows;

 private:
  bot::DayRecorder recorder_;
};

TEST_F(DayRecordTest, AServedDayAndADayWithNobodyServedEachGiveTheirFiguresAsTheStoreIsLeft) {
  engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, 400);  // enough for a topping
  engine::PlayerPrefs::SetInt(StoreManager::RATED_KEY, 1);         // no rating prompt in the way
  OpenShop(2);
  ShortenTheDay(90);
  ProgressManager* progress = ProgressManager::Instance();
  const float stored = progress->Money();
  const int angryStars = CharacterManager::Instance()->StarsFor(0);

  // Day one: the first customer served and paid, a topping bought in the store.
  const PizzaJudgement paid = ServeTheFirstCustomer();
  const int servedStars = game->clientManager->GetClient(0)->numStars();
  ASSERT_GT(paid.price, 0);
  PickUpThePiles();
  GoOnToTheStore(WaitForTheSummary());
  EXPECT_TRUE(rows.empty()) << "the day's row waits for the store";
  const float spent = game->moneySpent();
  const int price = BuyATopping();
  LeaveTheStore();
  ASSERT_EQ(rows.size(), 1u);
  const bot::DayRecord first = rows[0];
  EXPECT_EQ(first.skill, "good");
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.served, 1);
  EXPECT_FLOAT_EQ(first.earnings, paid.price);
  EXPECT_FLOAT_EQ(first.tips, paid.tip);
  EXPECT_FLOAT_EQ(first.spending, spent);
  EXPECT_EQ(first.purchases, 1);
  EXPECT_FLOAT_EQ(first.storeMoney, static_cast<float>(price));
  EXPECT_FLOAT_EQ(first.storeHearts, 0);
  EXPECT_FLOAT_EQ(first.money, progress->Money());
  EXPECT_NEAR(first.money, stored + paid.price + paid.tip - spent - static_cast<float>(price), 0.01f);
  EXPECT_FLOAT_EQ(first.hearts, progress->Hearts());
  // Whoever else came and waited too long left angry, and rated the visit so.
  EXPECT_FLOAT_EQ(first.meanStars, static_cast<float>(servedStars + angryStars * first.leftAngry) /
                                       static_cast<float>(1 + first.leftAngry));
  EXPECT_EQ(first.level, game->levelingManager->CurrentLevel());
  EXPECT_EQ(first.experience, game->levelingManager->CurrentXP());
  EXPECT_FLOAT_EQ(first.clock, 90);
  EXPECT_GE(first.seconds, 90) << "the day closes once its clock has run out";
  EXPECT_LT(first.seconds, 2 * 90);

  // Day two: nobody served; the customers' patience runs out, the store is left untouched.
  PlayTheNextDay();
  ShortenTheDay(90);  // longer than a waiting customer's patience
  GoOnToTheStore(WaitForTheSummary());
  LeaveTheStore();
  ASSERT_EQ(rows.size(), 2u);
  const bot::DayRecord second = rows[1];
  EXPECT_EQ(second.day, 2);
  EXPECT_EQ(second.served, 0);
  EXPECT_GE(second.leftAngry, 1);
  EXPECT_FLOAT_EQ(second.meanStars, static_cast<float>(angryStars));
  EXPECT_FLOAT_EQ(second.earnings, 0);
  EXPECT_FLOAT_EQ(second.tips, 0);
  EXPECT_EQ(second.purchases, 0);
  EXPECT_FLOAT_EQ(second.storeMoney, 0);
  EXPECT_FLOAT_EQ(second.money, first.money - second.spending);
}

// The file a run appends its days to: the header once, then one line a day with fixed decimals.
class DayCsvTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(DayCsvTest, RowsAreAppendedUnderOneHeaderWithFixedDecimals) {
  bot::DayRecord row;
  row.skill = "sloppy";
  row.day = 3;
  row.money = 61.5f;
  row.hearts = 5;
  row.earnings = 24;
  row.spending = 3.25f;
  row.tips = 1.5f;
  row.served = 4;
  row.leftAngry = 2;
  row.meanStars = 8.0f / 3;
  row.experience = 12;
  row.level = 1;
  row.purchases = 1;
  row.storeMoney = 30;
  row.clock = 150;
  row.seconds = 171.25f;
  const std::string path = (dir.path() / "days.csv").string();
  ASSERT_TRUE(bot::AppendDayCsv(path, row));
  row.day = 4;
  ASSERT_TRUE(bot::AppendDayCsv(path, row));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), std::string(bot::DayCsvHeader()) + "\n" +
                            "sloppy,3,61.50,5,24.00,3.25,1.50,4,2,2.667,12,1,1,30.00,0,150.00,171.25\n"
                            "sloppy,4,61.50,5,24.00,3.25,1.50,4,2,2.667,12,1,1,30.00,0,150.00,171.25\n");
}

TEST_F(DayCsvTest, AFileThatCannotBeWrittenIsNamedInOneLogLine) {
  engine::LogCapture log;
  const std::string path = (dir.path() / "no such folder" / "days.csv").string();
  EXPECT_FALSE(bot::AppendDayCsv(path, bot::DayRecord{}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, path), 1);
}

// The flag: an autoplayed run appends one row a day, named by the bot's skill.
TEST_F(DayCsvTest, AnAutoplayedRunAppendsADayRowForEachDayUnderTheBotsSkill) {
  engine::Log::SetEcho(false);
  const std::string csv = (dir.path() / "days.csv").string();
  ASSERT_EQ(RunForno({"--headless", "--autoplay", "2", "--seed", "3", "--bot-skill", "sloppy", "--data-dir",
                      (dir.path() / "data").string(), "--day-csv", csv}),
            0);
  std::ifstream in(csv);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], bot::DayCsvHeader());
  EXPECT_EQ(lines[1].rfind("sloppy,1,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("sloppy,2,", 0), 0u) << lines[2];
  // The file's recorder follows the days beside the bot's own: each day has its length.
  for (size_t i = 1; i < lines.size(); ++i) {
    const float seconds = std::stof(lines[i].substr(lines[i].rfind(',') + 1));
    EXPECT_GT(seconds, 30) << lines[i];
  }
}

}  // namespace
}  // namespace forno_test
