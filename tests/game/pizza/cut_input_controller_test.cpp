#include "game/pizza/cut_input_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/kitchen/camera_shake.h"
#include "game/pizza/cutting_data.h"
#include "tests/game/pizza/kitchen_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

class CutInputControllerTest : public ::testing::Test {
 protected:
  Harness h;
  KitchenStation station{h};
  int cuts = 0;
  int endCuts = 0;

  CutInputController* Cut(CutType type) {
    Pizza* pizza = station.PizzaInBox(type);
    pizza->OnEndCut.Subscribe([this](Pizza*) { ++endCuts; });
    CutInputController* c = station.cutter();
    c->OnCut.Subscribe([this](CutInputController*) { ++cuts; });
    return c;
  }
  int Rejections() const { return h.log().Count("Sound XPDown"); }
};

struct Pattern {
  CutType type;
  int swipes;
};

class CutPatternTest : public CutInputControllerTest, public ::testing::WithParamInterface<Pattern> {};

TEST_P(CutPatternTest, EveryLineTakesOneAcceptedSwipeAndTheLastClosesTheBox) {
  const Pattern p = GetParam();
  CutInputController* c = Cut(p.type);
  ASSERT_EQ(c->lineCount(), p.swipes);
  for (int line = 0; line < p.swipes; ++line) {
    EXPECT_EQ(station.pizza()->State, PizzaState::cut) << line;
    station.CutLine(line);
    station.SettleCut();
    EXPECT_TRUE(c->IsLineCut(line)) << line;
    EXPECT_EQ(c->cutLineCount(), line + 1);
  }
  EXPECT_EQ(Rejections(), 0);
  EXPECT_EQ(cuts, p.swipes - 1);
  EXPECT_EQ(endCuts, 1);
  EXPECT_EQ(station.pizza()->State, PizzaState::box);
  EXPECT_TRUE(station.box()->closed());
  EXPECT_FALSE(c->_collider->enabled());
}

INSTANTIATE_TEST_SUITE_P(Patterns, CutPatternTest,
                         ::testing::Values(Pattern{CutType::cut4, 2}, Pattern{CutType::cut6, 3},
                                           Pattern{CutType::cut8, 4}));

// A fast swipe across the pizza as a phone delivers it: the press, a few samples on the way
// (evenly along the line) or none, and the lift beyond the far rim.
class CutFlickTest : public CutInputControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutFlickTest, AFastSwipeWithFewSamplesCutsItsLine) {
  const int moves = GetParam();
  CutInputController* c = Cut(CutType::cut6);
  const float angle = cutting_data::LineAngles(c->settings.thresholds[static_cast<size_t>(c->currentCutType)])[1];
  const engine::Vector2 from = station.Rim(angle, 3.0f);
  const engine::Vector2 to = station.Rim(angle + 180, 3.0f);
  h.PointerDown(from, Space::World);
  for (int i = 1; i <= moves; ++i)
    h.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves + 1)), Space::World);
  h.PointerUp(to, Space::World);
  station.SettleCut();
  EXPECT_TRUE(c->IsLineCut(1));
  EXPECT_EQ(c->cutLineCount(), 1);
  EXPECT_EQ(Rejections(), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, CutFlickTest, ::testing::Values(0, 1, 2),
                         [](const auto& p) { return std::to_string(p.param) + "MovesBetween"; });

TEST_F(CutInputControllerTest, ASwipeMustEndOutsideThePizzaInTheOppositeArea) {
  CutInputController* c = Cut(CutType::cut8);
  // Area 1 of cut8 runs from 112.5 to 157.5 degrees; its opposite, area 5, from 292.5 to 337.5.
  EXPECT_EQ(c->GetCurrentArea(station.Rim(130, 3)), 1);
  EXPECT_EQ(c->OppositeArea(1), 5);
  station.Swipe(130, 270);  // ends in area 4
  station.SettleCut();
  h.Stroke(station.Rim(130, 3), station.Rim(310, 0.8f), Space::World);  // ends on the pizza
  station.SettleCut();
  EXPECT_EQ(c->cutLineCount(), 0);
  EXPECT_EQ(Rejections(), 2);

  // A swipe that starts on the pizza starts nothing, wherever it ends.
  h.Stroke(station.Rim(130, 0.8f), station.Rim(310, 3), Space::World);
  station.SettleCut();
  EXPECT_EQ(c->cutLineCount(), 0);
  EXPECT_EQ(Rejections(), 2);

  station.Swipe(130, 315);  // area 1 to area 5: line 1
  station.SettleCut();
  EXPECT_TRUE(c->IsLineCut(1));
  EXPECT_EQ(c->cutLineCount(), 1);
}

TEST_F(CutInputControllerTest, AStartJustBelowTheFirstThresholdFallsInTheLastArea) {
  CutInputController* c = Cut(CutType::cut6);
  // cut6's areas start at 60 degrees: 59 and 10 degrees lie in area 5, whose line is line 2.
  EXPECT_EQ(c->GetCurrentArea(station.Rim(59.5f, 3)), 5);
  EXPECT_EQ(c->GetCurrentArea(station.Rim(10, 3)), 5);
  EXPECT_EQ(c->GetCurrentArea(station.Rim(60.5f, 3)), 0);
  station.Swipe(40, 220);
  station.SettleCut();
  EXPECT_TRUE(c->IsLineCut(2));
  EXPECT_EQ(c->cutLineCount(), 1);
}

TEST_F(CutInputControllerTest, ALineIsNeverCutTwice) {
  CutInputController* c = Cut(CutType::cut4);
  station.CutLine(0);
  station.SettleCut();
  ASSERT_TRUE(c->IsLineCut(0));
  station.CutLine(0);  // the same way again
  station.SettleCut();
  station.Swipe(270, 90);  // and back along it
  station.SettleCut();
  EXPECT_EQ(c->cutLineCount(), 1);
  EXPECT_EQ(Rejections(), 2);
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(station.pizza()->State, PizzaState::cut);
}

TEST_F(CutInputControllerTest, ANewCutCompletesTheRunningAnimationAtOnce) {
  CutInputController* c = Cut(CutType::cut8);
  engine::SpriteRenderer* line0 = c->cutSprites[2][0].get();
  engine::SpriteRenderer* ghost0 = c->ghostCutSprites[2][0].get();
  station.CutLine(0);
  ASSERT_TRUE(c->confirming());
  EXPECT_LT(line0->color.a, 1);
  EXPECT_TRUE(ghost0->gameObject()->activeSelf());

  station.CutLine(1);
  // The first cut's animation has played to its end: the line shows, its ghost is gone, and
  // the cut was announced; the second runs on.
  EXPECT_EQ(line0->color.a, 1);
  EXPECT_FALSE(ghost0->gameObject()->activeSelf());
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(c->confirming());
  station.SettleCut();
  EXPECT_EQ(cuts, 2);
  EXPECT_EQ(c->cutLineCount(), 2);
}

TEST_F(CutInputControllerTest, AConfirmedCutRollsTheCutterAlongTheSwipeAndShakesTheCamera) {
  CutInputController* c = Cut(CutType::cut4);
  const engine::Vector2 end = station.Rim(270, 3);
  station.CutLine(0);
  h.StepSeconds(0.45);
  EXPECT_TRUE(station.game()->cameraShake->enabled());
  EXPECT_TRUE(h.log().Contains("Sound selectSauce"));
  EXPECT_TRUE(c->pizzaCutterSprite->gameObject()->activeSelf());
  EXPECT_TRUE(c->ninjaCutSprite->gameObject()->activeSelf());
  h.StepSeconds(0.5);
  EXPECT_LT((c->pizzaCutterPivot->position().xy() - end).magnitude(), 0.1f);
  h.StepSeconds(0.3);
  EXPECT_FALSE(c->pizzaCutterSprite->gameObject()->activeSelf());
  EXPECT_FALSE(c->ninjaCutSprite->gameObject()->activeSelf());
}

}  // namespace
}  // namespace forno_test
