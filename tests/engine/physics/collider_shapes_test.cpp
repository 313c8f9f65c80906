#include <cmath>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "physics_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

struct Probe {
  Vector2 point;
  bool inside;
};

void ExpectProbes(const Collider2D* c, const std::vector<Probe>& probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(c->OverlapPoint(p.point), p.inside) << "at (" << p.point.x << ", " << p.point.y << ")";
}

// A U: a 3 × 3 square with a notch cut down from the top middle.
const std::vector<Vector2> kUShape = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST_F(PhysicsTest, BoxFollowsOffsetScaleAndRotation) {
  // 2 × 1 box, offset half a unit along local x, stretched twice along x, then turned a
  // quarter: in the world it spans x 9.5…10.5 and y -1…3.
  auto* box = Place<BoxCollider2D>("box", {10, 0, 0}, 90, {2, 1});
  box->size = {2, 1};
  box->offset = {0.5f, 0};
  ExpectProbes(box, {{{10, 2.9f}, true},
                     {{10.4f, -0.9f}, true},
                     {{10, 3.1f}, false},
                     {{10, -1.1f}, false},
                     {{10.6f, 0}, false},
                     {{11.5f, 0.4f}, false}});  // inside if the rotation were ignored
}

TEST_F(PhysicsTest, CircleStretchesIntoAnEllipseUnderNonUniformScale) {
  // Radius 1 around local (1, 0); scaled (2, 1): centre (2, 0), half-axes 2 and 1.
  auto* circle = Place<CircleCollider2D>("circle", {}, 0, {2, 1});
  circle->radius = 1;
  circle->offset = {1, 0};
  ExpectProbes(circle, {{{3.9f, 0}, true},
                        {{0.1f, 0}, true},
                        {{2, 0.9f}, true},
                        {{2, 1.1f}, false},
                        {{-0.1f, 0}, false},
                        {{3.5f, 0.8f}, false}});
}

TEST_F(PhysicsTest, ConcavePolygonLeavesItsNotchOpenUnderAParentTransform) {
  // Turned half a turn about (5, 5) by its parent: world = (5, 5) - local.
  auto* parent = GameObject::Create("holder");
  parent->transform()->SetLocalPosition({5, 5, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 180});
  auto* poly = Place<PolygonCollider2D>("slot", {}, 0, {1, 1}, parent->transform());
  poly->points = kUShape;
  ExpectProbes(poly, {{{4.5f, 2.5f}, true},   // left arm
                      {{2.5f, 2.5f}, true},   // right arm
                      {{3.5f, 4.5f}, true},   // base
                      {{3.5f, 3.0f}, false},  // the notch
                      {{3.5f, 1.5f}, false},  // beyond the open end
                      {{5.1f, 4}, false}});
}

TEST_F(PhysicsTest, PolygonWithTooFewPointsEnclosesNothing) {
  auto* poly = Place<PolygonCollider2D>("line", {});
  poly->points = {{0, 0}, {1, 1}};
  EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
  EXPECT_FALSE(poly->Raycast({0, 1}, {1, -1}, 10));
}

TEST_F(PhysicsTest, ShapeScaledToNothingIsNeverHit) {
  auto* box = Place<BoxCollider2D>("flat", {}, 0, {0, 1});
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_FALSE(box->Raycast({-5, 0}, {1, 0}, 10));
}

TEST_F(PhysicsTest, RayDistanceToEachShape) {
  struct Case {
    const char* name;
    Collider2D* collider;
    Vector2 origin, direction;
    float maxDistance;
    std::optional<float> distance;
  };
  auto* turned = Place<BoxCollider2D>("turned box", {5, 0, 0}, 45);
  turned->size = {2, 2};
  auto* tall = Place<CircleCollider2D>("tall circle", {0, 20, 0}, 0, {1, 3});
  tall->radius = 1;
  auto* slot = Place<PolygonCollider2D>("slot", {-20, 0, 0});
  slot->points = kUShape;
  const Case cases[] = {
      {"box corner first", turned, {0, 0}, {1, 0}, 100, 5 - std::sqrt(2.0f)},
      {"direction length does not matter", turned, {0, 0}, {7, 0}, 100, 5 - std::sqrt(2.0f)},
      {"out of reach", turned, {0, 0}, {1, 0}, 3, std::nullopt},
      {"pointing away", turned, {0, 0}, {-1, 0}, 100, std::nullopt},
      {"starting inside", turned, {5, 0.5f}, {1, 0}, 100, 0.0f},
      {"ellipse's long axis", tall, {0, 0}, {0, 1}, 100, 17.0f},
      {"ellipse missed sideways", tall, {1.5f, 0}, {0, 1}, 100, std::nullopt},
      {"down through the notch to the base", slot, {-18.5f, 5}, {0, -1}, 100, 4.0f},
      {"down an arm", slot, {-19.5f, 5}, {0, -1}, 100, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<float> d = c.collider->Raycast(c.origin, c.direction, c.maxDistance);
    ASSERT_EQ(d.has_value(), c.distance.has_value());
    if (d) { EXPECT_NEAR(*d, *c.distance, 1e-4); }
  }
}

}  // namespace
}  // namespace forno_test
