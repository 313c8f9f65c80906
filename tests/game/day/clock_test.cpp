// The day clock in the real game scene: the sky goes from dawn to dusk over the day, the shop
// never closes while a customer is still there, and a new day length keeps the time passed.
#include "game/day/clock.h"

#include <gtest/gtest.h>

#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/day/clock_data.h"
#include "game/day/clock_visuals.h"
#include "game/day/day_glosary.h"
#include "services/remote_config_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/customers/client_fixture.h"
#include "tests/game/economy/broken_fields.h"
#include "tests/support/designer_file.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

// Runs the day clock through the real game scene in simulated time, then checks the reader of its
// designer file without a scene. The scene tests step by a target minus TimePassed(), so the time
// already spent opening the shop or waiting for a customer does not shift their checks. One
// follows the sky to dusk and sees the end of the day held back by an attended customer, the other
// changes the day's length on the way. The data test breaks one field at a time and compares with
// the shipped values.
TEST_F(ClientTest, TheSkyRunsFromDawnToDuskAndTheShopWaitsForItsLastCustomer) {
  Open();
  Clock* clock = game->clock;
  ClockVisuals* sky = clock->_clockVisuals;
  ASSERT_NE(sky, nullptr);
  ASSERT_TRUE(clock->started());
  EXPECT_EQ(sky->_sky->color, sky->settings.sky.front().color) << "dawn";

  Client* c = WaitForCustomer(0);
  TakeOrder(c);  // an attended customer is not sent away at closing time
  h.StepSeconds(clock->DayDuration / 2 - clock->TimePassed());
  EXPECT_NEAR(sky->time(), 0.5f, 0.02f);

  // Three seconds past the end, the sky's time must rest at exactly 1 and not run on with the
  // clock.
  h.StepSeconds(clock->DayDuration / 2 + 3);
  EXPECT_FLOAT_EQ(sky->time(), 1);
  EXPECT_EQ(sky->_sky->color, sky->settings.sky.back().color) << "dusk";
  EXPECT_EQ(sky->_sun->anchoredPosition(), (engine::Vector2{sky->settings.sunX.back(), sky->settings.sunY.back()}))
      << "the sun is down";
  // Time being up and the game ending are two states: closing() turns true at once, while
  // gameActive() holds until no customer is active.
  EXPECT_TRUE(game->closing());
  ASSERT_TRUE(clients()->IsClientActive());
  EXPECT_TRUE(game->gameActive()) << "the shop stays open for the customer";
  EXPECT_FALSE(game->daySummary->shown());

  c->LeaveForced();
  ASSERT_TRUE(h.StepUntil([this] { return !clients()->IsClientActive(); }, 5));
  h.StepSeconds(1.1);
  EXPECT_FALSE(game->gameActive());
  EXPECT_TRUE(game->daySummary->shown());
}

TEST_F(GameSceneTest, ANewDayLengthMidDayKeepsTheTimeAlreadyPassed) {
  LoadAndOpen();
  // The remote day length arrives on its own thread; once it has, nothing else sets the length.
  ASSERT_TRUE(Driver::StepUntilForReal(
      [] { return RemoteConfigManager::Instance() && RemoteConfigManager::Instance()->isRemoteReady_; }));
  Clock* clock = game->clock;
  // The 20 s mark must still lie ahead, or the step below would be negative.
  ASSERT_LT(clock->TimePassed(), 20);
  h.StepSeconds(20 - clock->TimePassed());
  clock->SetDayTime(100);  // as remote configuration arriving late does
  EXPECT_FLOAT_EQ(clock->DayDuration, 100);
  // The clock's own count is brought to 99 s, one short of the new length; the 2 s after that take
  // it to 101 and over the end.
  h.StepSeconds(99 - clock->TimePassed());
  EXPECT_FALSE(game->closing());
  h.StepSeconds(2);
  EXPECT_TRUE(game->closing()) << "the day ends 100 s after it started";
}

TEST(ClockData, TheShippedFileReadsCleanlyAndBadValuesGetOneLineAndTheirDefault) {
  engine::Log::SetEcho(false);
  DesignerFile file{"data/clock.json"};
  const auto read = [&file](const std::string& path) { return clock_data::ReadFile(path, file.name()); };
  {
    engine::LogCapture log;
    const clock_data::ClockData shipped = read(file.shipped());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(shipped.clock, Clock::Settings{}) << "150 s days, 5 % more per long-days level";
  }
  // Each row gives the JSON pointer, the bad value, the name expected in the error line and the
  // default to put back. A bad stop time costs the whole sky list, while a bad colour costs only
  // that stop's colour, which turns white.
  ExpectEachBrokenFieldFallsBack<clock_data::ClockData>(
      file, read,
      {
          {"/defaultDayTime", 0, "defaultDayTime", [](clock_data::ClockData& d) { d.clock.defaultDayTime = 150; }},
          {"/defaultDayTime", 1e12, "defaultDayTime", [](clock_data::ClockData& d) { d.clock.defaultDayTime = 150; }},
          {"/percDayIncreasePerLevel", 0, "percDayIncreasePerLevel",
           [](clock_data::ClockData& d) { d.clock.percDayIncreasePerLevel = 20; }},
          {"/sky", nlohmann::json::array(), "sky",
           [](clock_data::ClockData& d) { d.visuals.sky = ClockVisuals::Settings{}.sky; }},
          {"/sky/1/t", 0.99, "sky", [](clock_data::ClockData& d) { d.visuals.sky = ClockVisuals::Settings{}.sky; }},
          {"/sky/0/color", "blue", "color",
           [](clock_data::ClockData& d) { d.visuals.sky.front().color = engine::Color::white(); }},
          {"/sunX", {1}, "sunX", [](clock_data::ClockData& d) { d.visuals.sunX = ClockVisuals::Settings{}.sunX; }},
          {"/sunY", {0, 1e9}, "sunY", [](clock_data::ClockData& d) { d.visuals.sunY = ClockVisuals::Settings{}.sunY; }},
      });
}

}  // namespace
}  // namespace forno_test
