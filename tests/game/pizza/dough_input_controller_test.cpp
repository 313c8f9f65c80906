// The dough station played with real strokes and circles on the dough.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/pizza/dough_start_target.h"
#include "tests/game/pizza/dough_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using M = DoughMovements;

struct RollsCase {
  int level;
  int moves;
  int circles;
};

class DoughRollsTest : public DoughTest, public ::testing::WithParamInterface<RollsCase> {};

TEST_P(DoughRollsTest, TheRollsUpgradeSetsTheMovesAndARandomSequenceEndsWithItsCircles) {
  const RollsCase c = GetParam();
  Spawn(c.level);
  ASSERT_EQ(dough->sequenceLength, c.moves);
  ASSERT_EQ(static_cast<int>(dough->movementSequence().size()), c.moves);
  for (int i = 0; i < c.moves; ++i)
    EXPECT_EQ(DoughInputController::IsCircle(dough->movementSequence()[static_cast<size_t>(i)]),
              i >= c.moves - c.circles)
        << "move " << i + 1 << " of " << c.moves;
  EXPECT_EQ(ShownMove(), dough->movementSequence().front()) << "the ribbon shows the first move";
}

INSTANTIATE_TEST_SUITE_P(Levels, DoughRollsTest,
                         ::testing::Values(RollsCase{0, 10, 2}, RollsCase{1, 5, 1}, RollsCase{2, 3, 1},
                                           RollsCase{3, 2, 1}, RollsCase{4, 2, 1}, RollsCase{5, 1, 1},
                                           RollsCase{7, 1, 1}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(DoughTest, AStrokeMustStartOnItsFirstWaypoint) {
  Spawn(0, std::vector<M>{M::up, M::down});
  h.Stroke(Centre(), Centre() + engine::Vector2(0, 3.2f), kWorld);  // starts halfway up
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 0);
  EXPECT_EQ(dough->doughAttemps(), 1) << "a press that starts nothing is no attempt";
  EXPECT_FLOAT_EQ(dough->ribbon->currentFill(), 0);

  Perform(M::up);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 1);
  EXPECT_EQ(ShownMove(), M::down);
}

TEST_F(DoughTest, AStrokeTheWrongWayStartsNothing) {
  Spawn(0, std::vector<M>{M::left, M::up});
  Perform(M::right);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 0);
  Perform(M::left);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 1);
}

TEST_F(DoughTest, ACircleInTheWrongSenseNeverPassesItsFirstSector) {
  Spawn(0, std::vector<M>{M::cwCircle, M::up});
  h.PointerDown(At(90), kWorld);
  ASSERT_TRUE(dough->isCheckingMovement());
  EXPECT_EQ(dough->currentMovement().currentPoint, 1);
  int most = 1;
  for (float a = 98; a <= 90 + 360 * 1.5f; a += 8) {  // counter-clockwise, one and a half turns
    h.PointerMove(At(a), kWorld);
    most = std::max(most, dough->currentMovement().currentPoint);
  }
  EXPECT_EQ(most, 1);
  h.PointerUp(At(90), kWorld);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 0);
}

TEST_F(DoughTest, ASkippedSectorStallsTheCircleUntilTheFingerComesBack) {
  Spawn(0, std::vector<M>{M::cwCircle, M::up});
  h.PointerDown(At(90), kWorld);
  h.PointerMove(At(80), kWorld);
  ASSERT_EQ(dough->currentMovement().currentPoint, 1);
  h.PointerMove(Centre() + engine::Vector2(0.2f, 0.1f), kWorld);  // through the middle
  h.PointerMove(At(-10), kWorld);  // and out 100 degrees round: the second sector jumped over
  h.PointerMove(At(-40), kWorld);
  Sweep(-40, -200);
  EXPECT_EQ(dough->currentMovement().currentPoint, 1) << "stalled";

  Sweep(-200, 20);  // back to the second sector (45 to 90 degrees round)
  EXPECT_EQ(dough->currentMovement().currentPoint, 2);
  Sweep(20, -275);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 1) << "and on round to the end";
  h.PointerUp(At(-275), kWorld);
}

TEST_F(DoughTest, TouchesInTheDeadZoneAreIgnored) {
  Spawn(0, std::vector<M>{M::ccwCircle, M::up});
  h.PointerDown(Centre() + engine::Vector2(0.3f, 0.4f), kWorld);
  EXPECT_FALSE(dough->isCheckingMovement()) << "a press in the dead zone starts no circle";
  h.PointerUp(Centre(), kWorld);

  h.PointerDown(At(90), kWorld);
  Sweep(90, 130);
  ASSERT_EQ(dough->currentMovement().currentPoint, 1);
  h.PointerMove(Centre() + engine::Vector2(-0.5f, -0.6f), kWorld);  // through the middle
  h.PointerMove(Centre() + engine::Vector2(0.4f, -0.2f), kWorld);
  EXPECT_EQ(dough->currentMovement().currentPoint, 1);
  Sweep(130, 180);
  EXPECT_EQ(dough->currentMovement().currentPoint, 2);
  h.PointerUp(At(180), kWorld);
}

TEST_F(DoughTest, LiftingTheFingerResetsTheMoveAndTheStreak) {
  Spawn(0, std::vector<M>{M::up, M::cwCircle, M::down});
  Perform(M::up);
  ASSERT_EQ(dough->sequenceSuccessStreak(), 1);
  const int attempts = dough->doughAttemps();

  h.PointerDown(At(90), kWorld);
  Sweep(90, 90 - 310);  // seven of eight sectors
  ASSERT_EQ(dough->currentMovement().currentPoint, 7);
  h.PointerUp(At(90 - 310), kWorld);
  EXPECT_EQ(dough->currentMovement().currentPoint, 0);
  EXPECT_TRUE(dough->currentMovement().firstTouch);
  EXPECT_EQ(dough->sequenceSuccessStreak(), 0);
  EXPECT_EQ(dough->doughAttemps(), attempts + 1);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 1);
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(dough->ribbon->currentFill(), 0) << "the arrow drains";

  Perform(M::cwCircle);
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 2);
  EXPECT_EQ(dough->sequenceSuccessStreak(), 1);
  const engine::Vector2 range = dough->settings.successPitchRange;
  EXPECT_FLOAT_EQ(dough->lastSuccessPitch(), range.x + (range.y - range.x) / 3) << "the lowest step again";
}

TEST_F(DoughTest, ThePictureFollowsTheFingerNoFurtherThanItsLimit) {
  Spawn(0, std::vector<M>{M::right, M::up});
  const engine::Vector2 rest = dough->spritePivot->position().xy();
  h.PointerDown(Centre() - engine::Vector2(2.2f, 0), kWorld);
  for (int i = 0; i < 30; ++i)
    h.PointerMove(Centre() - engine::Vector2(2.2f - 0.1f * static_cast<float>(i % 10), 0), kWorld);
  const float pulled = engine::Vector2::Distance(dough->spritePivot->position().xy(), rest);
  EXPECT_GT(pulled, 0.05f);
  EXPECT_LE(pulled, dough->settings.dragMaxDistance + 1e-4f);
  h.PointerUp(Centre(), kWorld);
  h.StepSeconds(1.5);
  EXPECT_NEAR(engine::Vector2::Distance(dough->spritePivot->position().xy(), rest), 0, 0.01f) << "back at rest";
}

// Presses round the drawn start of an upward stroke, in world units from the target's middle.
struct StartCase {
  const char* where;
  engine::Vector2 offset;
  bool starts;
};

class DoughStartTest : public DoughTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DoughStartTest, AStrokeStartsWhereverItsDrawnTargetIs) {
  const StartCase c = GetParam();
  Spawn(0, std::vector<M>{M::up, M::down});
  const Vorozedo::DoughStartTarget* target = dough->startTarget.get();
  ASSERT_TRUE(target->shown());
  const engine::Vector2 mark = target->transform()->position().xy();
  EXPECT_NEAR(engine::Vector2::Distance(mark, dough->linearMovementWaypoints().front()->position().xy()), 0, 1e-4f)
      << "the mark sits on the stroke's first point";
  EXPECT_FLOAT_EQ(target->area->drawSize().x, 2 * target->radius()) << "the disc is drawn as big as the area";
  ASSERT_EQ(engine::Vector2::Distance(mark + c.offset, mark) < target->radius(), c.starts)
      << "the case matches the drawing";

  const int misses = h.log().Count("Sound wrongStart");
  const int pokes = h.log().Count("Sound pokePizza");
  h.PointerDown(mark + c.offset, kWorld);
  EXPECT_EQ(dough->isCheckingMovement(), c.starts);
  EXPECT_EQ(h.log().Count("Sound wrongStart") - misses, c.starts ? 0 : 1) << "a miss answers with a dull sound";
  EXPECT_EQ(h.log().Count("Sound pokePizza") - pokes, c.starts ? 1 : 0);
  if (!c.starts) {
    h.StepSeconds(0.1);
    EXPECT_GT(engine::Vector2::Distance(target->transform()->position().xy(), mark), 0.01f) << "and a shake";
  }
  h.PointerUp(mark + c.offset, kWorld);
  h.StepSeconds(0.5);
  EXPECT_NEAR(engine::Vector2::Distance(target->transform()->position().xy(), mark), 0, 1e-3f) << "back in place";
  EXPECT_TRUE(target->shown()) << "the move is still to be made";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, DoughStartTest,
    ::testing::Values(StartCase{"OnTheMark", {0, 0}, true}, StartCase{"AFingertipBeside", {1.5f, 0}, true},
                      StartCase{"TowardsTheRim", {0, -1.55f}, true}, StartCase{"TowardsTheBall", {0, 1.6f}, true},
                      StartCase{"OnTheBallsMiddle", {0, 2.2f}, false}, StartCase{"FarBeside", {1.9f, 0.5f}, false}),
    [](const auto& p) { return std::string(p.param.where); });

TEST_F(DoughTest, TheMarkMovesToEachMovesStartAndHidesWhileAMoveIsMade) {
  Spawn(0, std::vector<M>{M::left, M::cwCircle});
  const Vorozedo::DoughStartTarget* target = dough->startTarget.get();
  EXPECT_GT(target->transform()->position().x, Centre().x + 1) << "a stroke to the left starts on the right";
  h.PointerDown(target->transform()->position().xy(), kWorld);
  EXPECT_FALSE(target->shown());
  h.PointerUp(target->transform()->position().xy(), kWorld);
  EXPECT_TRUE(target->shown()) << "a failed attempt shows the start again";

  Perform(M::left);
  ASSERT_EQ(dough->currentMovementSequenceIndex(), 1);
  ASSERT_TRUE(target->shown());
  const engine::Vector2 mark = target->transform()->position().xy();
  EXPECT_GE(engine::Vector2::Distance(mark, Centre()) - target->radius(), dough->settings.circleDeadZone - 1e-4f)
      << "a circle's mark lies outside the dead zone";
  EXPECT_LE(engine::Vector2::Distance(mark, Centre()) + target->radius(), dough->settings.touchRadius + 1e-4f)
      << "and inside what the dough takes";
  h.Circle(Centre(), engine::Vector2::Distance(mark, Centre()), true, kWorld, 1.05f, 0.7);
  EXPECT_FALSE(target->shown()) << "the dough is done";
}

// Fast moves arrive as a few samples far apart.
struct FlickCase {
  const char* name;
  M move;
  double seconds;  // harness drag time: one sample per frame
};

class DoughFlickTest : public DoughTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(DoughFlickTest, AFastMoveWithFewSamplesCounts) {
  const FlickCase c = GetParam();
  Spawn(0, std::vector<M>{c.move, M::up});
  if (DoughInputController::IsCircle(c.move)) {
    h.Circle(Centre(), kCircleRadius, c.move == M::cwCircle, kWorld, 1.05f, c.seconds);
  } else {
    const engine::Vector2 d = Direction(c.move);
    h.Stroke(Centre() - d * 2.7f, Centre() + d * 3.2f, kWorld, c.seconds);
  }
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 1);
  EXPECT_EQ(dough->sequenceSuccessStreak(), 1) << "no failed attempt";
}

INSTANTIATE_TEST_SUITE_P(Flicks, DoughFlickTest,
                         ::testing::Values(FlickCase{"UpInOneMove", M::up, 0.01}, FlickCase{"DownInTwo", M::down, 0.03},
                                           FlickCase{"LeftInThree", M::left, 0.05},
                                           FlickCase{"RightInOneMove", M::right, 0.01},
                                           FlickCase{"ClockwiseInFour", M::cwCircle, 0.067},
                                           FlickCase{"CounterClockwiseInFive", M::ccwCircle, 0.083}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DoughTest, AFlickLiftedShortOfTheLastPointStillFails) {
  Spawn(0, std::vector<M>{M::up, M::down});
  h.PointerDown(Centre() - engine::Vector2(0, 2.2f), kWorld);
  h.PointerUp(Centre() + engine::Vector2(0, 1.0f), kWorld);  // through three of five points
  EXPECT_EQ(dough->currentMovementSequenceIndex(), 0);
  EXPECT_EQ(dough->doughAttemps(), 2);
}

struct FailCase {
  int failures;
  float percent;
};

class DoughFailRateTest : public DoughTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(DoughFailRateTest, FailedAttemptsCountTowardsTheFailRate) {
  const FailCase c = GetParam();
  Spawn(0);
  ASSERT_EQ(dough->sequenceLength, 10);
  for (int i = 0; i < c.failures; ++i) {
    // A stroke or circle begun on its start and let go at once.
    const DoughMovements m = ShownMove();
    h.Tap(DoughInputController::IsCircle(m) ? At(90) : Centre() - Direction(m) * 2.2f, kWorld);
    h.StepSeconds(0.4);
  }
  while (pizza->State == PizzaState::dough && dough->currentMovementSequenceIndex() < 10) Perform(ShownMove());
  EXPECT_FLOAT_EQ(dough->FailRate(), c.percent);
  EXPECT_TRUE(h.log().Contains("fail_percentage=" + std::to_string(c.percent)));
}

INSTANTIATE_TEST_SUITE_P(Attempts, DoughFailRateTest, ::testing::Values(FailCase{0, 0}, FailCase{3, 30}),
                         [](const auto& p) { return std::to_string(p.param.failures) + "Failed"; });

}  // namespace
}  // namespace forno_test
