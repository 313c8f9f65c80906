// The self-running hands: each loops from where it rests while shown, and hiding it puts the
// resting hands back, so showing it again never drifts.
#include "game/tutorial/hand_movements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

class HandMovementsTest : public EngineTest {};

struct RestCase {
  const char* name;
  std::function<void(GameObject&)> add;
  Vector3 away;  // the farthest point of the loop from the rest at (1, 2)
  double awayAfter;
};

TEST_F(HandMovementsTest, TapAndSwipeLoopFromTheirRestAndHidingPutsThemBack) {
  const RestCase cases[] = {
      {"tap", [](GameObject& go) { go.AddComponent<TapHandMovement>(); }, {1.5f, 1.5f, 0}, 0.25},
      {"swipe", [](GameObject& go) { go.AddComponent<SimpleSwipeHandMovement>(); }, {1.75f, 8, 0}, 0.75},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("Hand");
    go->SetActive(false);
    go->transform()->SetPosition({1, 2, 0});
    c.add(*go);
    for (int round = 0; round < 2; ++round) {
      go->SetActive(true);
      StepSeconds(c.awayAfter + 0.02);
      EXPECT_NEAR((go->transform()->position() - c.away).magnitude(), 0, 0.05f) << "round " << round;
      StepSeconds(c.awayAfter * 0.3);
      go->SetActive(false);
      EXPECT_EQ(go->transform()->position(), (Vector3{1, 2, 0})) << "back at rest when hidden";
    }
    Engine::Get().Destroy(go);
    Step();
  }
}

TEST_F(HandMovementsTest, ToppingHandHopsPointByPointAndStaysOnTheLast) {
  GameObject* go = GameObject::Create("Hand");
  auto* hand = go->AddComponent<HandIngredientPizza>();
  hand->_points = {{1, 0, 0}, {2, 1, 0}};
  for (const Vector3 expected : {Vector3{1, 0, 0}, Vector3{2, 1, 0}, Vector3{2, 1, 0}, Vector3{2, 1, 0}}) {
    hand->NextPoint();
    StepSeconds(0.3);
    EXPECT_EQ(go->transform()->position(), expected);
  }
  EXPECT_EQ(hand->cont(), 4) << "it keeps counting past the end";
}

TEST_F(HandMovementsTest, OvenHandMeasuresItsRestEachTimeItStarts) {
  GameObject* go = GameObject::Create("Hand");
  auto* hand = go->AddComponent<RemoveFromOvenHandMovement>();
  go->transform()->SetPosition({0, 3, 0});
  hand->StartSeq();
  StepSeconds(0.5 + 0.25 + 0.25 + 0.1 + 0.75 + 0.02);
  EXPECT_NEAR((go->transform()->position() - Vector3{-0.75f, -3, 0}).magnitude(), 0, 0.05f) << "pulled to the table";
  StepSeconds(0.2);
  hand->StartSeq();  // while it rests below: that is its new rest
  EXPECT_EQ(hand->pos0(), go->transform()->position());
  EXPECT_NEAR(hand->pos0().y, -3, 0.05f);
}

TEST_F(HandMovementsTest, StretchingHandSwingsBothWaysAndStopsWhereItIsWhenHidden) {
  GameObject* go = GameObject::Create("Hand");
  go->SetActive(false);
  go->AddComponent<ExtendHandMovement>();
  go->SetActive(true);
  Vector2 low{0, 0};
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    low = {std::min(low.x, go->transform()->localPosition().x), std::min(low.y, go->transform()->localPosition().y)};
  }
  EXPECT_NEAR(low.x, -1.25f, 0.05f);
  EXPECT_NEAR(low.y, -8.25f, 0.05f);
  go->SetActive(false);
  const Vector3 stopped = go->transform()->localPosition();
  StepSeconds(0.5);
  EXPECT_EQ(go->transform()->localPosition(), stopped);
}

}  // namespace
}  // namespace forno_test
