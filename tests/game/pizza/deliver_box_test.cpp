#include "game/pizza/deliver_box.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/pizza/kitchen_station.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Vector2;
using engine::Vector3;

class DeliverBoxTest : public ::testing::Test {
 protected:
  Harness h;
  KitchenStation station{h};

  Vector2 boxAt() const { return station.box()->transform()->position().xy(); }
  // Presses on the box and moves the finger BY, holding it there for a frame.
  void Grab(Vector2 by) {
    const Vector2 from = boxAt();
    h.PointerDown(from, Space::World);
    h.Step();
    h.PointerMove(from + by, Space::World);
    h.Step();
  }
};

struct Height {
  float y;
  Vector3 scale;
};

class BoxDepthTest : public DeliverBoxTest, public ::testing::WithParamInterface<Height> {};

TEST_P(BoxDepthTest, TheCarriedBoxIsDrawnSmallerTheHigherItIs) {
  station.PizzaClosed();
  h.StepSeconds(0.6);
  const Height p = GetParam();
  Grab({0, p.y - boxAt().y});
  ASSERT_TRUE(station.box()->IsHolding());
  EXPECT_NEAR(boxAt().y, p.y, 0.05f);
  const Vector3 s = station.box()->transform()->localScale();
  EXPECT_NEAR(s.x, p.scale.x, 0.01f);
  EXPECT_NEAR(s.y, p.scale.y, 0.01f);
  EXPECT_NEAR(s.z, p.scale.z, 0.01f);
  h.PointerUp(boxAt(), Space::World);
}

INSTANTIATE_TEST_SUITE_P(Heights, BoxDepthTest,
                         ::testing::Values(Height{-2.75f, {1, 1, 1}}, Height{1.25f, {0.675f, 0.675f, 0.5f}},
                                           Height{4.64f, {0.4f, 0.4f, 1}}, Height{7, {0.4f, 0.4f, 1}}));

TEST_F(DeliverBoxTest, TheBoxStaysOpenUntilTheCutIsDoneAndClosesItsLidThen) {
  station.PizzaInBox(CutType::cut4);
  DeliverBox* box = station.box();
  EXPECT_EQ(box->pizza(), station.pizza());
  EXPECT_TRUE(station.pizza()->transform()->IsChildOf(box->transform()));
  EXPECT_EQ(box->_tapaRenderer->transform()->localScale().y, 0);
  EXPECT_FALSE(box->_colls[0]->enabled());
  int boxed = 0;
  station.pizza()->OnBox.Subscribe([&boxed](Pizza*) { ++boxed; });
  station.CutLine(0);
  station.SettleCut();
  station.CutLine(1);
  station.SettleCut();
  EXPECT_TRUE(box->closed());
  EXPECT_EQ(box->_tapaRenderer->sortingLayerName, DeliverBox::kLidLayer);
  EXPECT_EQ(boxed, 0);
  h.StepSeconds(0.5);
  EXPECT_NEAR(box->_tapaRenderer->transform()->localScale().y, 1, 1e-3f);
  EXPECT_EQ(boxed, 1);
}

TEST_F(DeliverBoxTest, DragsAreRefusedForHalfASecondAfterTheLidStartsClosing) {
  station.PizzaInBox(CutType::cut4);
  station.CutLine(0);
  station.SettleCut();
  station.CutLine(1);
  ASSERT_TRUE(h.StepUntil([this] { return station.box()->closed(); }, 2));
  const Vector2 rest = boxAt();
  Grab({0, 4});
  EXPECT_FALSE(station.box()->IsHolding());
  EXPECT_EQ(boxAt(), rest);
  h.PointerUp(rest + Vector2{0, 4}, Space::World);

  h.StepSeconds(0.5);
  Grab({0, 4});
  EXPECT_TRUE(station.box()->IsHolding());
  EXPECT_NEAR(boxAt().y, rest.y + 4, 0.05f);
  // Carried, the box shows its closed lid and hides the pizza; let go, it shows them again.
  EXPECT_EQ(station.box()->_tapaRenderer->sprite, station.box()->_closed);
  EXPECT_FALSE(station.pizza()->gameObject()->activeSelf());
  h.PointerUp(boxAt(), Space::World);
  h.Step();
  EXPECT_EQ(station.box()->_tapaRenderer->sprite, station.box()->_halfOpen);
  EXPECT_TRUE(station.pizza()->gameObject()->activeSelf());
}

TEST_F(DeliverBoxTest, ALetGoBoxSlidesBackAndCannotBeTakenWhileItSlides) {
  station.PizzaClosed();
  h.StepSeconds(0.6);
  const Vector2 rest = boxAt();
  Grab({3, 5});
  h.PointerUp(boxAt(), Space::World);
  h.Step();
  ASSERT_TRUE(station.box()->reseting());
  // Grabbed again on its way back: refused, and it goes on home.
  const Vector2 halfway = boxAt();
  h.PointerDown(halfway, Space::World);
  h.Step();
  h.PointerMove(halfway + Vector2{0, 3}, Space::World);
  h.Step();
  EXPECT_FALSE(station.box()->IsHolding());
  h.PointerUp(halfway + Vector2{0, 3}, Space::World);
  h.StepSeconds(0.3);
  EXPECT_FALSE(station.box()->reseting());
  EXPECT_LT((boxAt() - rest).magnitude(), 1e-3f);
  EXPECT_EQ(station.box()->transform()->localScale(), station.box()->ScaleAtHeight(rest.y));
}

}  // namespace
}  // namespace forno_test
