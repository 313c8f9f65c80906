#include "engine/physics/physics_2d.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/renderer.h"
#include "physics_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

struct SortedRenderer : Renderer {};

TEST_F(PhysicsTest, OverlapPointAllListsTopmostFirst) {
  SortingLayers::SetOrder({"Default", "Food"});
  auto* floor = Place<BoxCollider2D>("floor", {0, 0, 1});
  auto* disc = Place<CircleCollider2D>("disc", {0, 0, 0});
  // The badge's renderer sits on its parent; the collider takes that layer.
  auto* holder = GameObject::Create("holder");
  holder->AddComponent<SortedRenderer>()->sortingLayerName = "Food";
  auto* badge = Place<BoxCollider2D>("badge", {0, 0, 5}, 0, {1, 1}, holder->transform());
  auto* elsewhere = Place<BoxCollider2D>("elsewhere", {10, 0, 0});

  EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider2D*>{badge, disc, floor}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), badge);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), elsewhere);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsTest, OnAFullTieTheLaterColliderIsOnTop) {
  auto* first = Place<BoxCollider2D>("first", {});
  auto* second = Place<BoxCollider2D>("second", {});
  EXPECT_EQ(Physics2D::OverlapPointAll({}), (std::vector<Collider2D*>{second, first}));
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreTransparent) {
  auto* back = Place<BoxCollider2D>("back", {0, 0, 1});
  auto* front = Place<BoxCollider2D>("front", {});
  struct Case {
    const char* name;
    void (*hide)(Collider2D*);
    void (*show)(Collider2D*);
  };
  const Case cases[] = {
      {"disabled", [](Collider2D* c) { c->SetEnabled(false); }, [](Collider2D* c) { c->SetEnabled(true); }},
      {"inactive object", [](Collider2D* c) { c->gameObject()->SetActive(false); },
       [](Collider2D* c) { c->gameObject()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Physics2D::OverlapPoint({}), front);
    c.hide(front);
    EXPECT_EQ(Physics2D::OverlapPoint({}), back);
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).collider, back);
    c.show(front);
  }
  auto* parent = GameObject::Create("parent");
  front->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({}), back) << "inactive through a parent";
  parent->SetActive(true);
  Destroy(front->gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({}), back) << "destroyed, though freed only at the end of the frame";
}

// The queries keep what they found between changes to the scenes: a collider added after one
// query is met by the next, and one freed at the end of a frame is never touched again.
TEST_F(PhysicsTest, CollidersAddedOrFreedBetweenQueriesAreSeenAsTheyAre) {
  auto* back = Place<BoxCollider2D>("back", {0, 0, 1});
  ASSERT_EQ(Physics2D::OverlapPoint({}), back);
  auto* front = Place<BoxCollider2D>("front", {});
  EXPECT_EQ(Physics2D::OverlapPoint({}), front) << "added after the last query";
  auto* late = GameObject::Create("late");
  late->SetActive(false);
  auto* lateCollider = late->AddComponent<CircleCollider2D>();
  late->transform()->SetLocalPosition({0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({}), front) << "on an inactive object";
  late->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({}), lateCollider) << "its object activated";
  Destroy(late);
  Destroy(front->gameObject());
  Engine::Get().Frame(1.0 / 60);
  EXPECT_EQ(Physics2D::OverlapPointAll({}), (std::vector<Collider2D*>{back})) << "the others freed";
}

TEST_F(PhysicsTest, RaycastPicksTheNearestAlongTheRay) {
  auto* far = Place<BoxCollider2D>("far", {9, 0, -5});  // nearer the camera, but farther along the ray
  auto* mid = Place<CircleCollider2D>("mid", {6, 0, 0});
  auto* near = Place<BoxCollider2D>("near", {3, 0, 0});
  Place<BoxCollider2D>("off the line", {1, 3, 0});

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-5);
  EXPECT_NEAR(hit.point.y, 0, 1e-5);

  near->SetEnabled(false);
  hit = Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(hit.collider, mid);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-5);

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5));
  EXPECT_EQ(Physics2D::Raycast({20, 0}, {-1, 0}).collider, far);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no ray";
}

}  // namespace
}  // namespace forno_test
