// The player bot in the real scenes: with its gestures going nowhere nothing happens, a fresh
// player gets through the tutorial to the summary, a seed repeats its days, a perfect player
// earns more stars than a sloppy one, and the hard states of a day do not stop it.
#include "app/bot/player_bot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/scenes.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/money_spawner.h"
#include "game/economy/store_manager.h"
#include "game/pizza/pizza.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/ads_sandbox/sandbox_settings.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"
#include "sdk/game_time_latency.h"
#include "shell/policy_popup.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/economy/money_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using bot::PlayerBot;
using bot::Skill;

std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }

class PlayerBotTest : public ::testing::Test {
 protected:
  PlayerBotTest() {
    UseProjectContent();
    // The bot's runs count the stand-ins' latencies in game time, as --autoplay does.
    sdk::GameTimeLatency::SwitchOn(true);
  }
  ~PlayerBotTest() override { sdk::GameTimeLatency::SwitchOn(false); }

  // Plays DAYS from the first scene on the harness's frames, for at most MAX_SECONDS of game
  // time; BEFORE_FRAME looks at (and may change) the game before each frame.
  static PlayerBot::Result Play(Harness& h, int days, Skill skill, bot::PointerSink sink, double maxSeconds,
                                const std::function<void()>& beforeFrame = {}) {
    double played = 0;
    PlayerBot player(
        {days, 1, skill},
        [&] {
          if (beforeFrame) beforeFrame();
          h.Step();
          played += Driver::kStep;
          return played < maxSeconds;
        },
        std::move(sink));
    return player.Play();
  }
  static void PastTheTutorialAndTheNotice() {
    engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, (1 << static_cast<int>(TutorialType::Count)) - 1);
    engine::PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);
  }
};

// The same bot, deciding the same things, with its gestures fed to the game or to nowhere:
// only the gestures move the game, from the first launch's notice or from an open shop.
TEST_F(PlayerBotTest, OnlyItsPointerEventsMoveTheGame) {
  struct Row {
    bool fresh;        // a first launch from the logo, else the game scene past the tutorial
    bool toTheEngine;  // the gestures reach the engine's input queue
  };
  for (const Row row : {Row{true, false}, Row{true, true}, Row{false, false}, Row{false, true}}) {
    SCOPED_TRACE(std::string(row.fresh ? "fresh" : "open shop") + (row.toTheEngine ? ", to the engine" : ", nowhere"));
    Harness h;
    if (!row.fresh) PastTheTutorialAndTheNotice();
    h.LoadScene(row.fresh ? FirstSceneName() : "Game");
    int sent = 0;
    bot::PointerSink engineInput = bot::PointerSink::EngineInput();
    bot::PointerSink sink{[&](bot::PointerSink::Kind kind, engine::Vector2 p) {
      ++sent;
      if (row.toTheEngine) engineInput.send(kind, p);
    }};
    bool orderTaken = false;
    const PlayerBot::Result result = Play(h, 1, Skill::perfect, sink, 60, [&orderTaken] {
      if (GameManager* game = GameManager::Instance(); game && game->clientManager)
        for (const auto& c : game->clientManager->_clients) orderTaken = orderTaken || (c && c->Attended());
    });
    EXPECT_FALSE(result.finished);
    EXPECT_GT(sent, 0) << "the bot decided and gestured either way";
    EXPECT_EQ(orderTaken, row.toTheEngine);
    if (row.fresh) {
      EXPECT_EQ(PolicyPopup::Pending(), !row.toTheEngine);
      EXPECT_EQ(SceneName(), row.toTheEngine ? "Game" : "Menu");
    } else {
      GameManager* game = GameManager::Instance();
      ASSERT_NE(game, nullptr);
      EXPECT_EQ(game->activePizza != nullptr || game->pizzasToday() > 0, row.toTheEngine);
    }
  }
}

// A game that never answers the bot's gestures is reported by what the bot waited for.
TEST_F(PlayerBotTest, AGameThatDoesNotAnswerIsReportedByWhatTheBotWaitsFor) {
  Harness h;
  h.LoadScene(FirstSceneName());
  const PlayerBot::Result result = Play(h, 1, Skill::perfect, bot::PointerSink::Nowhere(), 600);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.waitingFor, "the privacy notice to close on its accept button");
  EXPECT_TRUE(result.days.empty());
}

TEST_F(PlayerBotTest, AFreshPlayerFollowsTheTutorialHandsAndPlaysItsFirstDayToTheNextDay) {
  Harness h;
  h.LoadScene(FirstSceneName());
  const PlayerBot::Result result = Play(h, 1, Skill::perfect, bot::PointerSink::EngineInput(), 600);
  ASSERT_TRUE(result.finished) << "waiting for " << result.waitingFor;
  ASSERT_EQ(result.days.size(), 1u);
  EXPECT_FALSE(PolicyPopup::Pending());
  EXPECT_TRUE(TutorialManager::IsTutorialDoneS(TutorialType::makePizza));
  const bot::DayRecord& day = result.days[0];
  EXPECT_EQ(day.day, 1);
  EXPECT_GE(day.served, 2) << "the tutorial's customer and the day's";
  EXPECT_GE(day.meanStars, 4);
  EXPECT_EQ(ProgressManager::Instance()->DaysPlayed(), 1) << "the summary stored the day";
  EXPECT_FLOAT_EQ(day.money, ProgressManager::Instance()->Money());
  EXPECT_GT(day.earnings, 0);
}

TEST_F(PlayerBotTest, TheSameSeedPlaysTheSameDays) {
  std::vector<std::vector<bot::DayRecord>> runs;
  for (int run = 0; run < 2; ++run) {
    Harness h(Harness::Options{.seed = 5});
    h.LoadScene(FirstSceneName());
    const PlayerBot::Result result = Play(h, 2, Skill::good, bot::PointerSink::EngineInput(), 1000);
    ASSERT_TRUE(result.finished) << "waiting for " << result.waitingFor;
    runs.push_back(result.days);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(PlayerBotTest, APerfectPlayerEarnsFourStarsOverTenDaysAndASloppyOneAStarLess) {
  float perfect = 0, sloppy = 0;
  for (Skill skill : {Skill::perfect, Skill::sloppy}) {
    Harness h;
    h.LoadScene(FirstSceneName());
    const PlayerBot::Result result = Play(h, 10, skill, bot::PointerSink::EngineInput(), 10 * 400);
    ASSERT_TRUE(result.finished) << bot::SkillName(skill) << " waiting for " << result.waitingFor;
    float stars = 0;
    for (const bot::DayRecord& day : result.days) stars += day.meanStars;
    (skill == Skill::perfect ? perfect : sloppy) = stars / static_cast<float>(result.days.size());
  }
  EXPECT_GE(perfect, 4);
  EXPECT_LE(sloppy, perfect - 1);
}

// Rich enough for the whole store on a visit with the upgrades open, the bot reaches every card
// by the tabs and the page arrows and buys it, each upgrade to its last level.
TEST_F(PlayerBotTest, WithMoneyForEverythingOneVisitBuysEveryCardOnBothTabsAndEveryPage) {
  Harness h;
  PastTheTutorialAndTheNotice();
  engine::PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, 1);  // this visit is the second
  engine::PlayerPrefs::SetFloat(ProgressManager::MONEY_KEY, 100000);
  h.LoadScene("Game");
  StoreManager* watched = nullptr;
  std::vector<std::string> leftOver;
  bool closed = false;
  const PlayerBot::Result result = Play(h, 1, Skill::perfect, bot::PointerSink::EngineInput(), 1000, [&] {
    GameManager* game = GameManager::Instance();
    if (!game || !game->storeManager || game->storeManager.get() == watched) return;
    watched = game->storeManager.get();
    watched->OnCloseStore.Subscribe([&leftOver, &closed, store = watched] {
      closed = true;
      for (const auto* list : {&store->_ingredientButtons, &store->_upgradeButtons})
        for (const auto& b : *list)
          if (b && b->gameObject()->activeSelf() && !b->isCompleted())
            leftOver.push_back((list == &store->_upgradeButtons ? "upgrade at " : "item at ") +
                               std::to_string(b->CurrentPrice()) + " on page " +
                               std::to_string(store->PageOf(b.get())));
    });
  });
  ASSERT_TRUE(result.finished) << "waiting for " << result.waitingFor;
  ASSERT_EQ(result.days.size(), 1u);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(leftOver.empty()) << testing::PrintToString(leftOver);
  EXPECT_GT(result.days[0].purchases, 8) << "more than a page of each tab";
}

// What the game does to the bot once, when its moment comes: it plays on to the next day.
struct Twist {
  const char* name;
  std::function<bool(GameManager&)> when;
  std::function<void(GameManager&)> what;
};

TEST_F(PlayerBotTest, TheHardStatesOfADayDoNotStopIt) {
  const auto someoneWaits = [](GameManager& g) {
    for (const auto& c : g.clientManager->_clients)
      if (c && c->Popped() && c->clickable()) return c->gameObject()->activeSelf();
    return false;
  };
  const Twist twists[] = {
      {"a waiting customer leaves angry while an order is made",
       [](GameManager& g) { return g.activePizza && g.activePizza->State == PizzaState::ingredients; },
       [](GameManager& g) { g.satisfactionManager->settings._percentageLostUnattendedPerSecond = 30; }},
      {"the clock runs out with a pizza in the oven",
       [](GameManager& g) { return g.activePizza && g.activePizza->isInsideOven(); },
       [](GameManager& g) { g.clock->SetDayTime(engine::Time::time() - g.clock->startTime() + 1); }},
      {"the counter is full of money", someoneWaits, [](GameManager& g) { FillTheCounter(*g.moneySpawner); }},
      {"the store refuses a purchase", [](GameManager& g) { return g.daySummary->figuresIn(); },
       [](GameManager&) {
         ProgressManager* progress = ProgressManager::Instance();
         progress->SpendCurrency(progress->Money(), CurrencyType::MONEY);
       }},
  };
  for (const Twist& twist : twists) {
    SCOPED_TRACE(twist.name);
    Harness h;
    PastTheTutorialAndTheNotice();
    h.LoadScene("Game");
    bool twisted = false;
    const PlayerBot::Result result = Play(h, 2, Skill::perfect, bot::PointerSink::EngineInput(), 1000, [&] {
      GameManager* game = GameManager::Instance();
      if (!twisted && game && game->clock && game->clock->startTime() > 0 && twist.when(*game)) {
        twist.what(*game);
        twisted = true;
      }
    });
    EXPECT_TRUE(twisted);
    EXPECT_TRUE(result.finished) << "waiting for " << result.waitingFor;
    EXPECT_EQ(result.days.size(), 2u);
  }
}

// With the sandbox networks filling every advert, each full-screen advert (the interstitials,
// the advertising customer's) is watched until it may be closed, closed, and the days go on.
TEST_F(PlayerBotTest, EveryAdvertFilledIsWatchedAndClosedAndTheDaysGoOn) {
  Harness h;
  for (sdk::ads_sandbox::FormatSettings& format : sdk::ads_sandbox::Settings().formats) format.fillRate = 1;
  PastTheTutorialAndTheNotice();
  h.LoadScene("Game");
  int adverts = 0;
  const sdk::ads_sandbox::TestAdOverlay* shown = nullptr;
  const PlayerBot::Result result = Play(h, 2, Skill::perfect, bot::PointerSink::EngineInput(), 1000, [&] {
    const auto* now = sdk::ads_sandbox::TestAdOverlay::Current();
    if (now && now != shown) ++adverts;
    shown = now;
  });
  EXPECT_TRUE(result.finished) << "waiting for " << result.waitingFor;
  EXPECT_GE(adverts, 2);
  EXPECT_EQ(sdk::ads_sandbox::TestAdOverlay::Current(), nullptr);
}

}  // namespace
}  // namespace forno_test
