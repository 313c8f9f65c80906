// The kitchen's help gestures after the first pizza, in the real game scene: a pizza left
// untouched at the dough, the toppings or the oven table brings out the hand for that station;
// a touch sends the dough and oven hands away, and the pizza moving on sends any away.
#include "game/tutorial/kitchen_help.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/pizza.h"
#include "game/tutorial/hand_movements.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using Station = KitchenHelp::Station;
using engine::GameObject;

class KitchenHelpTest : public GameSceneTest {
 protected:
  KitchenHelp* help() const { return h.Find<KitchenHelp>(); }
  // A touch away from every station, in the screen's top middle.
  void TouchElsewhere() {
    h.PointerDown({270, 300});
    h.Step();
    h.PointerUp({270, 300});
    h.Step();
  }
  // Waits a little less, then a little more, than the idle time: the hand comes only after it.
  void ExpectHandAfterIdle(Station station) {
    const double idle = help()->settings.idleTime;
    h.StepSeconds(idle - 0.5);
    EXPECT_EQ(help()->shown(), Station::None);
    h.StepSeconds(1);
    EXPECT_EQ(help()->shown(), station);
  }
};

TEST_F(KitchenHelpTest, AnUntouchedStationBringsOutItsHandAndTheNextStepSendsItAway) {
  LoadAndOpen();
  ASSERT_NE(help(), nullptr);
  AskForDough();
  Pizza* pizza = game->activePizza;
  ASSERT_NE(pizza, nullptr);

  ExpectHandAfterIdle(Station::Dough);
  GameObject* stretch = help()->_stretch->gameObject();
  EXPECT_TRUE(stretch->activeInHierarchy());
  EXPECT_LT(engine::Vector2::Distance(stretch->transform()->position().xy(), pizza->doughInputController->centre()),
            3.5f)
      << "stretching over the dough";
  TouchElsewhere();
  EXPECT_FALSE(stretch->activeSelf()) << "a touch sends it away";
  EXPECT_EQ(help()->shown(), Station::None);

  pizza->EndDough();
  h.StepSeconds(0.6);
  ExpectHandAfterIdle(Station::Toppings);
  GameObject* toppings = help()->_toppings->gameObject();
  EXPECT_TRUE(toppings->activeInHierarchy());
  EXPECT_EQ(help()->_toppings->cont(), 1) << "on the first topping point";
  TouchElsewhere();
  EXPECT_TRUE(toppings->activeSelf()) << "the toppings hand stays while toppings go on";

  game->screenManager->toOvenButton->Show();
  ASSERT_TRUE(h.StepUntil([this] { return game->screenManager->toOvenButton->isShown(); }, 2));
  TapElement(game->screenManager->toOvenButton);
  ASSERT_TRUE(h.StepUntil([this] { return game->screenManager->GetCurrentScreen() == GameScreen::oven; }, 2));
  EXPECT_FALSE(toppings->activeSelf()) << "the pizza moved on";
  ASSERT_TRUE(h.StepUntil([this] { return !game->screenManager->Locked; }, 2));
  ExpectHandAfterIdle(Station::OvenTable);
  GameObject* intoOven = help()->_intoOven->gameObject();
  EXPECT_TRUE(intoOven->activeInHierarchy());
  TouchElsewhere();
  EXPECT_FALSE(intoOven->activeSelf());
  EXPECT_NEAR(engine::Vector2::Distance(intoOven->transform()->position().xy(),
                                        game->ovenSelector->tablePivot->position().xy()),
              0, 0.01f)
      << "back at its rest on the table";
}

TEST_F(KitchenHelpTest, TheFirstPizzaIsLeftToTheTutorialsOwnHand) {
  engine::PlayerPrefs::DeleteKey(TutorialManager::PP_tutorialType);
  LoadAndOpen();
  ASSERT_NE(help(), nullptr);
  game->SpawnDough();  // as the worktable's dough button does
  ASSERT_NE(game->activePizza, nullptr);
  h.StepSeconds(help()->settings.idleTime * 2);
  EXPECT_EQ(help()->shown(), Station::None);
}

}  // namespace
}  // namespace forno_test
