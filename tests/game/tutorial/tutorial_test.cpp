// The first-pizza tutorial in the real game scene, played with real pointer events that go
// where the hands point: from the tutorial customer to the delivery, and what a stored mask skips.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/day/clock.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/pizza/trash_can.h"
#include "game/tutorial/oven_fade.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/firebase_analytics.h"
#include "services/firebase_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/sdk/event_lines.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using Kind = HandGesture::Kind;
using sdk::FirebaseAnalytics;

class TutorialTest : public GameSceneTest {
 protected:
  // A fresh data directory: no tutorial stored.
  TutorialTest() { engine::PlayerPrefs::DeleteKey(TutorialManager::PP_tutorialType); }
  TutorialManager* tutorial() const { return game->tutorialManager().get(); }
  TutorialHand* world() const { return tutorial()->worldHand; }
  TutorialHandUI* ui() const { return tutorial()->uiHand; }

  // Waits for either hand to show a gesture; the hand that shows one.
  TutorialHandBase* WaitForAHand(double seconds = 20) {
    TutorialHandBase* shown = nullptr;
    h.StepUntil(
        [&] {
          if (world()->gesture.kind != Kind::None && world()->alpha() > 0.5f) shown = world();
          if (ui()->gesture.kind != Kind::None && ui()->alpha() > 0.5f) shown = ui();
          return shown != nullptr;
        },
        seconds);
    return shown;
  }
  bool Cutting() const { return game->activePizza && game->activePizza->State == PizzaState::cut; }
  // The hand shows a cut along its guide line, which ends on the crust; a player's swipe runs
  // on past both ends, off the pizza, where a cut is taken.
  static std::vector<engine::Vector2> Overshoot(const std::vector<engine::Vector2>& line) {
    const engine::Vector2 d = (line.back() - line.front()).normalized();
    return {line.front() - d, line.back() + d};
  }
  // Does what HAND shows, where it shows it.
  void Follow(TutorialHandBase* hand) {
    const Space space = hand == ui() ? Space::Canvas : Space::World;
    const HandGesture g = hand->gesture;
    switch (g.kind) {
      case Kind::Tap: h.Tap(g.points[0], space); break;
      case Kind::Drag: h.Drag(Cutting() ? Overshoot(g.points) : g.points, space, 0.4); break;
      case Kind::Circle: h.Circle(g.points[0], g.points[1].x, g.clockwise, space, 1.05f, 0.7); break;
      case Kind::Path:
        // Spreading rubs along the path; toppings are dropped on its points, a little apart each round.
        h.Drag(g.points, space, 1.2);
        for (engine::Vector2 p : g.points) h.Tap(p, space);
        break;
      case Kind::None: break;
    }
    h.StepSeconds(0.5);
  }
  // Follows the hands until DONE holds; the gestures made, for a failure's message.
  std::string FollowUntil(const std::function<bool()>& done) {
    std::string followed;
    for (int step = 0; step < 80 && !done(); ++step) {
      TutorialHandBase* hand = WaitForAHand();
      if (!hand) break;
      followed += (hand == ui() ? " ui:" : " world:") + std::to_string(static_cast<int>(hand->gesture.kind));
      Follow(hand);
    }
    return followed;
  }
  bool Delivered() const { return tutorial()->IsTutorialDone(TutorialType::makePizza); }
  // Times the game wired its own rules.
  int Wirings() const { return h.log().Count("Suscribing to Events"); }
  bool Interactable(IngredientType type) const {
    return game->ingredientManager->ingredientShelf->Drawer(type)->IsInteractuable();
  }
};

TEST_F(TutorialTest, AFreshPlayerMakesTheFirstPizzaByFollowingTheHands) {
  Load();
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_FALSE(game->screenManager->subscribed()) << "the kitchen's own rules wait for the tutorial";
  EXPECT_EQ(Wirings(), 0);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  Client* customer = nullptr;
  ASSERT_TRUE(h.StepUntil([&] { return (customer = game->clientManager->GetFirstActiveClient()) != nullptr; }, 5));

  // Until the delivery the day is held back: no customers on a timer, no clock.
  const std::string followed = FollowUntil([this] {
    EXPECT_FALSE(game->clientManager->spawning());
    EXPECT_FALSE(game->clock->started());
    return Delivered();
  });
  const bool delivered = Delivered();
  ASSERT_TRUE(delivered) << "the hands lead from the customer to the delivery; followed" << followed;
  EXPECT_TRUE(game->screenManager->subscribed()) << "control is handed back";
  EXPECT_EQ(Wirings(), 1);
  EXPECT_EQ(world()->gesture.kind, Kind::None);
  ASSERT_TRUE(h.StepUntil([this] { return world()->alpha() == 0 && ui()->alpha() == 0; }, 1)) << "both hands gone";

  // The normal day runs: the clock and the customers' timer start once the customer has gone.
  bool another = false;
  game->clientManager->OnClientEnter.Subscribe([&another](Client*) { another = true; });
  EXPECT_TRUE(h.StepUntil([this] { return game->clock->started() && game->clientManager->spawning(); }, 20));
  EXPECT_TRUE(h.StepUntil([&] { return another; }, 60)) << "another customer comes";

  // The analytics stand-in gets ready on its own thread, then sends what waited.
  ASSERT_TRUE(Driver::StepUntilForReal([] {
    FirebaseManager* firebase = FirebaseManager::Instance();
    return firebase && firebase->IsFireBaseReady() && firebase->eventList().empty();
  }));
  FirebaseAnalytics::Flush();
  std::vector<std::string> stations;
  for (const nlohmann::json& line : ReadEventLines(h.dataDir().path() / "analytics.jsonl"))
    if (line.at("name") == "tutorial_completed") stations.push_back(line.at("parameters").at("tutorial_station"));
  EXPECT_EQ(stations, (std::vector<std::string>{"client", "dough", "ingredients", "oven", "cut", "deliver"}));

  h.Quit();
  std::ifstream file(h.PrefsPath());
  const nlohmann::json prefs = nlohmann::json::parse(file);
  EXPECT_EQ(prefs.at(TutorialManager::PP_tutorialType).get<int>(), 1 << static_cast<int>(TutorialType::makePizza));
}

TEST_F(TutorialTest, APizzaThrownAwayDuringTheTutorialStartsItsChainAgainAtTheDoughButton) {
  LoadAndOpen();
  FollowUntil([this] { return game->activePizza && game->activePizza->State == PizzaState::ingredients; });
  ASSERT_TRUE(game->activePizza);
  EXPECT_TRUE(Interactable(IngredientType::Sauce));
  for (IngredientType held : {IngredientType::Cheese, IngredientType::Ham})
    EXPECT_FALSE(Interactable(held)) << "only the taught drawer opens";
  EXPECT_FALSE(game->screenManager->subscribed());

  // The tutorial day does not bring out the trash can by itself; a player who has it throws the pizza.
  game->trashCan->Show();
  h.StepSeconds(1);
  TapElement(game->trashCan->_image);
  ASSERT_TRUE(h.StepUntil([this] { return !game->activePizza; }, 3)) << "thrown away";
  TutorialHandBase* hand = WaitForAHand();
  ASSERT_EQ(hand, world());
  EXPECT_NEAR(engine::Vector2::Distance(hand->gesture.points[0], game->doughButton->transform()->position().xy()), 0,
              0.01f)
      << "back at the dough button";
  EXPECT_FALSE(Interactable(IngredientType::Sauce));

  const std::string followed = FollowUntil([this] { return Delivered(); });
  ASSERT_TRUE(Delivered()) << "the second pizza is taught to the end; followed" << followed;
  EXPECT_EQ(Wirings(), 1);
}

TEST_F(TutorialTest, ABurnAlarmDuringTheTutorialHidesItsHandForTheVeilAndBringsItBack) {
  LoadAndOpen();
  FollowUntil([this] { return game->activePizza && game->activePizza->GetToastLevel() != ToastLevel::cruda; });
  Oven* oven = game->ovenSelector->GetFirstUsingOven();
  ASSERT_NE(oven, nullptr) << "baked, still in the oven";
  ASSERT_TRUE(h.StepUntil([oven] { return oven->alarm(); }, 40));
  h.StepSeconds(0.5);
  EXPECT_TRUE(tutorial()->_stoneOvenFade->shown());
  EXPECT_EQ(world()->alpha(), 0) << "out of the veil's way";
  h.StepSeconds(5);
  EXPECT_FALSE(tutorial()->_stoneOvenFade->shown());
  EXPECT_GT(world()->alpha(), 0.5f) << "back to the step it was showing";
  EXPECT_TRUE(tutorial()->IsTutorialDone(TutorialType::ovenBurn));

  const std::string followed = FollowUntil([this] { return Delivered(); });
  EXPECT_TRUE(Delivered()) << "the tutorial goes on to the delivery; followed" << followed;
}

TEST_F(TutorialTest, ALatePlayerCanStillTapTheCustomerAndARestartBeginsTheTutorialAgain) {
  Load();
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.StepSeconds(90);  // longer than the tutorial day, whose clock has not started
  TutorialHandBase* hand = WaitForAHand(1);
  ASSERT_EQ(hand, world()) << "the hand still points at the customer";
  Follow(hand);
  EXPECT_EQ(WaitForAHand(), ui()) << "the order is taken: the kitchen's button is pointed at";

  // Leaving in the middle stores nothing: the next game scene starts with the customer again.
  game = LoadGameScene(h);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_FALSE(tutorial()->IsTutorialDone(TutorialType::makePizza));
  EXPECT_FALSE(game->screenManager->subscribed()) << "wired once, by the tutorial's end only";
  EXPECT_EQ(Wirings(), 0);
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  hand = WaitForAHand();
  ASSERT_EQ(hand, world());
  Client* customer = game->clientManager->GetFirstActiveClient();
  ASSERT_NE(customer, nullptr);
  EXPECT_NEAR(hand->gesture.points[0].x, customer->transform()->position().x, 0.01f) << "over the tutorial customer";
}

TEST_F(TutorialTest, AStoredFirstPizzaSkipsItsTutorial) {
  // 17 is a damaged store: its four low bits, 1, say the first pizza is done.
  engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 17);
  Load();
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "outside 0-15"), 1);
  ASSERT_NE(tutorial(), nullptr) << "the later tutorials still wait";
  EXPECT_TRUE(game->screenManager->subscribed()) << "the game wires itself at once";
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  h.StepSeconds(3);
  EXPECT_EQ(world()->gesture.kind, Kind::None);
  EXPECT_EQ(ui()->gesture.kind, Kind::None);
}

}  // namespace
}  // namespace forno_test
