#include "engine/anim/animator.h"

#include <functional>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

// A figure with an arm: the animator sits on the figure and reaches the arm by name.
class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    figure_ = GameObject::Create("figure");
    arm_ = GameObject::Create("arm", figure_->transform());
    armSprite_ = arm_->AddComponent<SpriteRenderer>();
    animator_ = figure_->AddComponent<Animator>();
  }
  // A clip of one second that only moves the figure from X0 to X1.
  static AnimationClip Slide(const char* name, float x0, float x1, bool loop = false) {
    AnimationClip clip(name, loop);
    clip.Position("", {{0, {x0, 0, 0}}, {1, {x1, 0, 0}}});
    return clip;
  }
  float x() const { return figure_->transform()->localPosition().x; }
  // Advances in frames, the way the game does.
  void Run(float seconds) const {
    for (float t = 0; t < seconds - 1e-5f; t += 1.0f / 60) animator_->Advance(1.0f / 60);
  }

  GameObject* figure_ = nullptr;
  GameObject* arm_ = nullptr;
  SpriteRenderer* armSprite_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, AClipPosesTheObjectAndItsChildrenAtItsKeyTimes) {
  AnimationClip wave("wave");
  wave.Position("", {{0, {0, 0, 0}}, {1, {2, 1, 0}}});
  wave.Rotation("arm", {{0, 0, Interpolation::Step}, {0.5f, 90}, {1, 0}});
  wave.Scale("arm", Keyframes<Vector3>::Between({1, 1, 1}, {2, 0.5f, 1}));
  wave.Tint("arm", Keyframes<Color>::Between(Color::white(), Color{1, 0, 0, 0}));
  wave.Sprites("arm", {{0, "art/arm_down.svg"}, {0.4f, "art/arm_up.svg"}, {0.8f, "art/arm_wave.svg"}});
  animator_->AddState("Wave", wave);
  const struct {
    float time;
    Vector3 position;
    float armAngle;
    float armScaleX, armAlpha;
    const char* sprite;
  } cases[] = {
      {0.25f, {0.5f, 0.25f, 0}, 0, 1.25f, 0.75f, "art/arm_down.svg"},
      {0.5f, {1, 0.5f, 0}, 90, 1.5f, 0.5f, "art/arm_up.svg"},
      {0.75f, {1.5f, 0.75f, 0}, 45, 1.75f, 0.25f, "art/arm_up.svg"},
      {1, {2, 1, 0}, 0, 2, 0, "art/arm_wave.svg"},
      {1.5f, {2, 1, 0}, 0, 2, 0, "art/arm_wave.svg"},  // held at the end: no loop
  };
  float played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    animator_->Advance(c.time - played);
    played = c.time;
    const Vector3 p = figure_->transform()->localPosition();
    EXPECT_NEAR(p.x, c.position.x, 1e-4f);
    EXPECT_NEAR(p.y, c.position.y, 1e-4f);
    EXPECT_NEAR(arm_->transform()->localEulerAngles().z, c.armAngle, 1e-3f);
    EXPECT_NEAR(arm_->transform()->localScale().x, c.armScaleX, 1e-4f);
    EXPECT_NEAR(armSprite_->color.a, c.armAlpha, 1e-4f);
    EXPECT_EQ(armSprite_->sprite.art, c.sprite);
  }
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndItsNormalisedTimeCountsTheLoops) {
  animator_->AddState("Bob", Slide("bob", 0, 4, true));
  const struct { float time, x, normalized; } cases[] = {{0.25f, 1, 0.25f}, {1.25f, 1, 1.25f}, {2.5f, 2, 2.5f}};
  float played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    animator_->Advance(c.time - played);
    played = c.time;
    EXPECT_NEAR(x(), c.x, 1e-3f);
    EXPECT_NEAR(animator_->normalizedTime(), c.normalized, 1e-4f);
  }
}

TEST_F(AnimatorTest, TheFrameRunsTheAnimatorAtItsSpeed) {
  const struct {
    float speed, stateSpeed, afterHalfSecond;
  } cases[] = {{1, 1, 0.5f}, {2, 1, 1}, {0.5f, 1, 0.25f}, {1, 0.5f, 0.25f}, {2, 2, 2}, {0, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " × " + std::to_string(c.stateSpeed));
    auto* animator = GameObject::Create("runner")->AddComponent<Animator>();
    animator->AddState("Run", Slide("run", 0, 1, true)).speed = c.stateSpeed;
    animator->speed = c.speed;
    StepSeconds(0.5);
    EXPECT_NEAR(animator->normalizedTime(), c.afterHalfSecond, 1e-3f);
  }
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatTakesIt) {
  animator_->AddParameter("jump", AnimatorParameterType::Trigger);
  animator_->AddState("Idle", Slide("idle", 0, 0, true));
  animator_->AddState("Jump", Slide("jump", 0, 3));
  animator_->AddTransition("Idle", "Jump").If("jump");
  animator_->AddTransition("Jump", "Idle").ExitTime(1);
  Run(0.2f);
  EXPECT_EQ(animator_->currentStateName(), "Idle");
  animator_->SetTrigger("jump");
  EXPECT_TRUE(animator_->GetBool("jump"));
  Run(1.0f / 60);
  EXPECT_EQ(animator_->currentStateName(), "Jump");
  EXPECT_FALSE(animator_->GetBool("jump"));

  // Set while nothing leaving Jump tests it: it waits, and takes Idle straight back to Jump.
  animator_->SetTrigger("jump");
  Run(0.5f);
  EXPECT_TRUE(animator_->GetBool("jump"));
  EXPECT_EQ(animator_->currentStateName(), "Jump");
  Run(0.6f);
  EXPECT_EQ(animator_->currentStateName(), "Jump");  // Idle for one frame, then Jump again
  EXPECT_FALSE(animator_->GetBool("jump"));
  EXPECT_LT(animator_->normalizedTime(), 0.2f);

  // A reset trigger fires nothing.
  Run(1.1f);
  ASSERT_EQ(animator_->currentStateName(), "Idle");
  animator_->SetTrigger("jump");
  animator_->ResetTrigger("jump");
  Run(0.2f);
  EXPECT_EQ(animator_->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnIntsFloatsAndBoolsDecideTheTransition) {
  using Build = std::function<void(AnimatorTransition&)>;
  using Set = std::function<void(Animator&)>;
  const struct {
    const char* name;
    Build condition;
    Set set;
    bool taken;
  } cases[] = {
      {"int equals", [](auto& t) { t.Equals("mood", 2); }, [](auto& a) { a.SetInteger("mood", 2); }, true},
      {"int equals, other", [](auto& t) { t.Equals("mood", 2); }, [](auto& a) { a.SetInteger("mood", 3); }, false},
      {"int not equal", [](auto& t) { t.NotEqual("mood", 2); }, [](auto& a) { a.SetInteger("mood", 3); }, true},
      {"int greater", [](auto& t) { t.Greater("mood", 2); }, [](auto& a) { a.SetInteger("mood", 3); }, true},
      {"int greater, equal", [](auto& t) { t.Greater("mood", 2); }, [](auto& a) { a.SetInteger("mood", 2); }, false},
      {"int less", [](auto& t) { t.Less("mood", 2); }, [](auto& a) { a.SetInteger("mood", 1); }, true},
      {"int less, unset", [](auto& t) { t.Less("mood", 0); }, [](auto&) {}, false},
      {"float greater", [](auto& t) { t.Greater("pace", 0.5f); }, [](auto& a) { a.SetFloat("pace", 0.6f); }, true},
      {"float less", [](auto& t) { t.Less("pace", 0.5f); }, [](auto& a) { a.SetFloat("pace", 0.6f); }, false},
      {"bool on", [](auto& t) { t.If("happy"); }, [](auto& a) { a.SetBool("happy", true); }, true},
      {"bool off", [](auto& t) { t.If("happy"); }, [](auto&) {}, false},
      {"bool not", [](auto& t) { t.IfNot("happy"); }, [](auto&) {}, true},
      {"all must hold", [](auto& t) { t.If("happy").Equals("mood", 1); }, [](auto& a) { a.SetBool("happy", true); },
       false},
      {"all hold", [](auto& t) { t.If("happy").Equals("mood", 1); },
       [](auto& a) {
         a.SetBool("happy", true);
         a.SetInteger("mood", 1);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* animator = GameObject::Create(c.name)->AddComponent<Animator>();
    animator->AddParameter("mood", AnimatorParameterType::Int);
    animator->AddParameter("pace", AnimatorParameterType::Float);
    animator->AddParameter("happy", AnimatorParameterType::Bool);
    animator->AddState("Calm");
    animator->AddState("Other");
    c.condition(animator->AddTransition("Calm", "Other"));
    c.set(*animator);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), c.taken ? "Other" : "Calm");
  }
}

TEST_F(AnimatorTest, AnExitTimeHoldsTheTransitionBackAndCarriesTheOvershoot) {
  animator_->AddParameter("go", AnimatorParameterType::Bool);
  animator_->AddState("Wind", Slide("wind", 0, 1));
  animator_->AddState("Throw", Slide("throw", 10, 20));
  animator_->AddState("Rest", Slide("rest", 5, 5));
  animator_->AddTransition("Wind", "Throw").ExitTime(1);
  animator_->AddTransition("Throw", "Rest").ExitTime(0.5f).If("go");
  animator_->Advance(0.9f);
  EXPECT_EQ(animator_->currentStateName(), "Wind");
  animator_->Advance(0.2f);
  EXPECT_EQ(animator_->currentStateName(), "Throw");
  EXPECT_NEAR(animator_->normalizedTime(), 0.1f, 1e-4f);
  EXPECT_NEAR(x(), 11, 1e-3f);

  // The condition holds early, but the exit time still waits; then it goes at once.
  animator_->SetBool("go", true);
  animator_->Advance(0.3f);
  EXPECT_EQ(animator_->currentStateName(), "Throw");
  animator_->Advance(0.2f);
  EXPECT_EQ(animator_->currentStateName(), "Rest");
}

TEST_F(AnimatorTest, OnALoopAnExitTimeBelowOneComesRoundInEveryLoop) {
  animator_->AddParameter("stop", AnimatorParameterType::Bool);
  animator_->AddState("Spin", Slide("spin", 0, 1, true));
  animator_->AddState("Still");
  animator_->AddTransition("Spin", "Still").ExitTime(0.5f).If("stop");
  Run(0.7f);
  animator_->SetBool("stop", true);  // just after this loop's mark: wait for the next
  Run(0.7f);
  EXPECT_EQ(animator_->currentStateName(), "Spin");
  Run(0.2f);
  EXPECT_EQ(animator_->currentStateName(), "Still");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButDoNotRestartTheirOwn) {
  animator_->AddParameter("hit", AnimatorParameterType::Trigger);
  animator_->AddParameter("down", AnimatorParameterType::Bool);
  for (const char* s : {"Idle", "Walk", "Hurt", "Down"}) animator_->AddState(s, Slide(s, 0, 1, true));
  animator_->AddTransition("Idle", "Walk").ExitTime(1);
  animator_->AddAnyStateTransition("Hurt").If("hit");
  animator_->AddAnyStateTransition("Down").If("down");
  for (const char* from : {"Idle", "Walk"}) {
    SCOPED_TRACE(from);
    animator_->Play(from);
    animator_->SetTrigger("hit");
    animator_->Advance(0.1f);
    EXPECT_EQ(animator_->currentStateName(), "Hurt");
  }
  animator_->SetBool("down", true);
  animator_->Advance(0.1f);
  ASSERT_EQ(animator_->currentStateName(), "Down");
  animator_->Advance(0.5f);
  EXPECT_EQ(animator_->currentStateName(), "Down");
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ABlendMovesFromOneStateToTheOtherOverItsDuration) {
  animator_->AddParameter("go", AnimatorParameterType::Trigger);
  animator_->AddState("Left", Slide("left", 0, 0, true));
  animator_->AddState("Right", Slide("right", 10, 10, true));
  animator_->AddTransition("Left", "Right").If("go").Duration(0.4f);
  animator_->SetTrigger("go");
  animator_->Advance(0.01f);
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_EQ(animator_->nextStateName(), "Right");
  animator_->Advance(0.2f);
  EXPECT_NEAR(x(), 5, 1e-3f);
  EXPECT_EQ(animator_->currentStateName(), "Left");
  animator_->Advance(0.2f);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_EQ(animator_->currentStateName(), "Right");
  EXPECT_NEAR(x(), 10, 1e-3f);
}

TEST_F(AnimatorTest, BadNamesGetOneLineAndChangeNothing) {
  animator_->AddParameter("mood", AnimatorParameterType::Int);
  animator_->AddState("Idle", Slide("idle", 0, 1));
  LogCapture log;
  animator_->AddTransition("Idle", "Nowhere");
  animator_->AddTransition("Nowhere", "Idle").ExitTime(0);
  animator_->AddAnyStateTransition("Gone");
  EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "Gone"), 1);

  for (int i = 0; i < 3; ++i) {
    animator_->SetBool("missing", true);
    animator_->SetBool("mood", true);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "'missing'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'mood' is an int, not a bool"), 1);
  EXPECT_EQ(animator_->GetInteger("mood"), 0);
  EXPECT_FALSE(animator_->GetBool("missing"));

  AnimationClip reach("reach");
  reach.Rotation("hand", {{0, 0}, {1, 90}});
  animator_->AddState("Reach", reach);
  animator_->Play("Reach");
  animator_->Play("Fly");
  Run(0.2f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no child 'hand'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "'Fly'"), 1);
  EXPECT_EQ(animator_->currentStateName(), "Reach");
}

}  // namespace
}  // namespace forno_test
