#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tween_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

// A transform under a parent moved to (10, 0), so world and local values differ.
class TweenTransform : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    MakeObjects();
  }
  void TearDown() override {
    TweenTest::TearDown();
    Engine::Get().Reset();
  }
  // A fresh scene holding the parent and the transform the tests move.
  void MakeObjects() {
    Engine::Get().Reset();
    parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    t = GameObject::Create("moved", parent)->transform();
    t->SetLocalPosition({1, 2, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 10});
  }

  Transform* parent = nullptr;
  Transform* t = nullptr;
};

struct ShortcutCase {
  const char* name;
  std::function<Tween(Transform*)> start;
  std::function<Vector3(const Transform*)> read;
  Vector3 half, end;
};

TEST_F(TweenTransform, EachShortcutMovesItsOwnPropertyAndNothingElse) {
  const auto world = [](const Transform* x) { return x->position(); };
  const auto local = [](const Transform* x) { return x->localPosition(); };
  const auto scale = [](const Transform* x) { return x->localScale(); };
  const auto euler = [](const Transform* x) { return x->localEulerAngles(); };
  const ShortcutCase cases[] = {
      {"DOMove",
       [](Transform* x) {
         return DOMove(x, {20, 4, 0}, 1);
       },
       world,
       {15.5f, 3, 0},
       {20, 4, 0}},
      {"DOMoveX", [](Transform* x) { return DOMoveX(x, 21, 1); }, world, {16, 2, 0}, {21, 2, 0}},
      {"DOMoveY", [](Transform* x) { return DOMoveY(x, 6, 1); }, world, {11, 4, 0}, {11, 6, 0}},
      {"DOLocalMove",
       [](Transform* x) {
         return DOLocalMove(x, {3, 4, 0}, 1);
       },
       local,
       {2, 3, 0},
       {3, 4, 0}},
      {"DOLocalMoveX", [](Transform* x) { return DOLocalMoveX(x, 5, 1); }, local, {3, 2, 0}, {5, 2, 0}},
      {"DOLocalMoveY", [](Transform* x) { return DOLocalMoveY(x, -2, 1); }, local, {1, 0, 0}, {1, -2, 0}},
      {"DOScale",
       [](Transform* x) {
         return DOScale(x, {3, 2, 1}, 1);
       },
       scale,
       {2, 1.5f, 1},
       {3, 2, 1}},
      {"DOScale uniform", [](Transform* x) { return DOScale(x, 3.0f, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
      {"DOScaleX", [](Transform* x) { return DOScaleX(x, 2, 1); }, scale, {1.5f, 1, 1}, {2, 1, 1}},
      {"DOScaleY", [](Transform* x) { return DOScaleY(x, 0, 1); }, scale, {1, 0.5f, 1}, {1, 0, 1}},
      {"DORotate",
       [](Transform* x) {
         return DORotate(x, {0, 0, 90}, 1);
       },
       euler,
       {0, 0, 50},
       {0, 0, 90}},
      // Degrees as given: 10 → 350 passes 180 rather than wrapping through 0.
      {"DOLocalRotate",
       [](Transform* x) {
         return DOLocalRotate(x, {0, 0, 350}, 1);
       },
       euler,
       {0, 0, 180},
       {0, 0, 350}},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tweens::KillAll();
    MakeObjects();
    Tween tween = c.start(t).SetEase(Ease::Linear);
    const Vector3 before[] = {t->localPosition(), t->localScale(), t->localEulerAngles()};
    Tweens::Update(0.5f, 0.5f);
    EXPECT_LT((c.read(t) - c.half).magnitude(), 1e-4f);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(c.read(t), c.end);
    // The other properties are where they were.
    int unchanged = 0;
    const Vector3 now[] = {t->localPosition(), t->localScale(), t->localEulerAngles()};
    for (int i = 0; i < 3; ++i) unchanged += now[i] == before[i];
    EXPECT_EQ(unchanged, 2);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTransform, PunchesAndShakesEndWhereTheyBegan) {
  const std::function<Tween()> starts[] = {
      [&] {
        return DOPunchScale(t, {0.2f, 0.2f, 0}, 0.3f);
      },
      [&] {
        return DOPunchPosition(t, {0, 1, 0}, 0.3f, 5, 0.5f);
      },
      [&] {
        return DOPunchRotation(t, {0, 0, 15}, 0.3f);
      },
      [&] {
        return DOShakePosition(t, 0.3f, {0.5f, 0.5f, 0});
      },
      [&] {
        return DOShakeRotation(t, 0.3f, {0, 0, 20}, 20, 45, false);
      },
  };
  for (const auto& start : starts) {
    const Vector3 before[] = {t->localPosition(), t->localScale(), t->localEulerAngles()};
    start();
    Tweens::Update(0.15f, 0.15f);
    const Vector3 during[] = {t->localPosition(), t->localScale(), t->localEulerAngles()};
    EXPECT_FALSE(during[0] == before[0] && during[1] == before[1] && during[2] == before[2]);
    Tweens::Update(0.15f, 0.15f);
    EXPECT_EQ(t->localPosition(), before[0]);
    EXPECT_EQ(t->localScale(), before[1]);
    EXPECT_EQ(t->localEulerAngles(), before[2]);
  }
}

TEST_F(TweenTransform, JumpLandsOnItsWorldEnd) {
  DOJump(t, {15, 2, 0}, 3, 2, 1);
  Tweens::Update(0.25f, 0.25f);
  EXPECT_GT(t->position().y, 2);
  Tweens::Update(0.75f, 0.75f);
  EXPECT_EQ(t->position(), (Vector3{15, 2, 0}));
  EXPECT_EQ(t->localPosition(), (Vector3{5, 2, 0}));
}

TEST_F(TweenTransform, DOKillEndsTheTweensOnThatTransformOnly) {
  DOMove(t, {0, 0, 0}, 1);
  DOScale(t, 2.0f, 1);
  DOMove(parent, {0, 0, 0}, 1);
  EXPECT_EQ(DOKill(t, true), 2);
  EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTransform, DestroyingTheObjectStopsItsTweensThatFrame) {
  Tween move = DOLocalMove(t, {5, 5, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
  Tweens::Update(0.5f, 0.5f);
  const Vector3 at = t->localPosition();
  Destroy(t->gameObject());  // freed at the end of the frame; until then it is on its way out
  Tweens::Update(0.25f, 0.25f);
  EXPECT_EQ(t->localPosition(), at);
  EXPECT_FALSE(move.IsActive());
  Engine::Get().Frame(1.0f / 60);
  Tweens::Update(1, 1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace forno_test
