#include "tests/game/pizza/kitchen_station.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/player_prefs.h"
#include "game/pizza/cutting_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {

using namespace engine;
using namespace Vorozedo;

KitchenStation::KitchenStation(Harness& h) : h_(h) {
  PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 15);
  EXPECT_NE(LoadGameScene(h_), nullptr);
  EXPECT_TRUE(WaitForTheFrontToOpen(h_));
}

CutInputController* KitchenStation::cutter() const {
  return pizza() ? pizza()->gameObject()->GetComponentInChildren<CutInputController>(true) : nullptr;
}

Pizza* KitchenStation::PizzaOnTable() {
  screens()->GoToScreen(GameScreen::ingredients);
  game()->SpawnDough();
  Pizza* p = pizza();
  EXPECT_TRUE(h_.StepUntil([p] { return p->landed(); }, 2));
  p->EndDough();
  EXPECT_TRUE(h_.StepUntil([p] { return p->State == PizzaState::ingredients; }, 2));
  // The trash can is offered once the dough is done, and takes taps once it has faded in.
  EXPECT_TRUE(h_.StepUntil([this] { return trashCan()->_group->blocksRaycasts; }, 2));
  return p;
}

Pizza* KitchenStation::PizzaAtOvens() {
  Pizza* p = PizzaOnTable();
  screens()->GoToScreen(GameScreen::oven);
  h_.StepSeconds(0.4);
  EXPECT_EQ(p->State, PizzaState::oven);
  return p;
}

Pizza* KitchenStation::PizzaInBox(CutType type) {
  Pizza* p = PizzaAtOvens();
  screens()->GoToScreen(GameScreen::delivery);
  EXPECT_TRUE(h_.StepUntil([this] { return cutter() && cutter()->gameObject()->activeInHierarchy(); }, 2));
  h_.StepSeconds(0.3);
  cutter()->SetCutType(type);
  return p;
}

Pizza* KitchenStation::PizzaClosed(CutType type) {
  Pizza* p = PizzaInBox(type);
  for (int line = 0; line < cutter()->lineCount(); ++line) {
    CutLine(line);
    SettleCut();
  }
  EXPECT_TRUE(box()->closed());
  return p;
}

Vector2 KitchenStation::Rim(float degrees, float radius) const {
  const Vector2 centre = cutter()->transform()->position().xy();
  const float a = degrees * kDeg2Rad;
  return centre + Vector2{std::cos(a), std::sin(a)} * radius;
}

void KitchenStation::Swipe(float fromDegrees, float toDegrees) {
  // Beside the pizza (its outline is about 2 units round) and on the box the swipes are caught on.
  constexpr float kRadius = 3.0f;
  h_.Stroke(Rim(fromDegrees, kRadius), Rim(toDegrees, kRadius), Space::World);
}

void KitchenStation::CutLine(int line) {
  const auto type = static_cast<size_t>(cutter()->currentCutType);
  const float angle = cutting_data::LineAngles(cutter()->settings.thresholds[type])[static_cast<size_t>(line)];
  Swipe(angle, angle + 180);
}

void KitchenStation::SettleCut() { h_.StepSeconds(1.2); }

void KitchenStation::TapTrashCan() { h_.TapCentreOf(trashCan()->_image); }

}  // namespace forno_test
