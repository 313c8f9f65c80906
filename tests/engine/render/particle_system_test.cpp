#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "tests/engine/render/render_fixture.h"

namespace forno_test {
namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60;

class Particles : public EngineTest {
 protected:
  // A system that only throws what it is told to: no stream, one-second lives, still particles.
  static ParticleSystem* Emitter(Vector3 at = {}) {
    auto* go = GameObject::Create("emitter");
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.enabled = false;
    ps->startSpeed = 0;
    return ps;
  }
  static void Simulate(ParticleSystem* ps, float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += kStep) ps->Simulate(kStep);
  }
};

TEST_F(Particles, ABurstEmitsExactlyWhatFitsInThePool) {
  const struct {
    int capacity, first, second;
    int thrownFirst, thrownSecond;
  } cases[] = {
      {10, 4, 0, 4, 0}, {10, 10, 0, 10, 0}, {10, 25, 0, 10, 0}, {10, 6, 6, 6, 4}, {0, 3, 0, 0, 0}, {1, 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.capacity) + ": " + std::to_string(c.first) + " then " + std::to_string(c.second));
    ParticleSystem* ps = Emitter();
    ps->SetMaxParticles(c.capacity);
    EXPECT_EQ(ps->Emit(c.first), c.thrownFirst);
    EXPECT_EQ(ps->Emit(c.second), c.thrownSecond);
    EXPECT_EQ(ps->particleCount(), c.thrownFirst + c.thrownSecond);
  }
}

TEST_F(Particles, BadCountsGetOneLineAndAnEmptyResult) {
  ParticleSystem* ps = Emitter();
  LogCapture log;
  EXPECT_EQ(ps->Emit(-3), 0);
  ps->SetMaxParticles(-1);
  EXPECT_EQ(ps->maxParticles(), 0);
  EXPECT_EQ(ps->Emit(5), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "emitter"), 2);
}

TEST_F(Particles, ThePoolIsNotRemadeByEmittingAndDying) {
  ParticleSystem* ps = Emitter();
  ps->SetMaxParticles(64);
  ps->startLifetime = {0.05f, 0.5f};
  ps->Emit(1);
  const ParticleSystem::Particle* pool = ps->particles().data();
  for (int frame = 0; frame < 120; ++frame) {
    ps->Emit(frame % 7 * 5);
    ps->Simulate(kStep);
  }
  EXPECT_EQ(ps->particles().data(), pool);
}

TEST_F(Particles, EachDiesWhenItsLifetimeIsUp) {
  ParticleSystem* ps = Emitter();
  ps->startLifetime = 0.5f;
  ps->Emit(3);
  Simulate(ps, 0.45f);
  EXPECT_EQ(ps->particleCount(), 3);
  Simulate(ps, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);

  // Mixed lifetimes leave in the order they were given.
  ps->startLifetime = 0.2f;
  ps->Emit(2);
  ps->startLifetime = 0.6f;
  ps->Emit(1);
  Simulate(ps, 0.3f);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_FLOAT_EQ(ps->particles()[0].lifetime, 0.6f);
}

TEST_F(Particles, SpeedAndGravityMakeTheExpectedPath) {
  // Thrown along +x at 2 units/s for half a second: s = v t + g t² / 2.
  const struct {
    Vector2 gravity;
    Vector2 end;
  } cases[] = {{{0, 0}, {1, 0}}, {{0, -10}, {1, -1.25f}}, {{4, 0}, {1.5f, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gravity.x) + "," + std::to_string(c.gravity.y));
    ParticleSystem* ps = Emitter();
    ps->shape.angle = 0;
    ps->startSpeed = 2;
    ps->gravity = c.gravity;
    ps->Emit(1);
    Simulate(ps, 0.5f);
    const Vector2 p = ps->particles()[0].position;
    EXPECT_NEAR(p.x, c.end.x, 1e-3f);
    EXPECT_NEAR(p.y, c.end.y, 1e-3f);
  }
}

TEST_F(Particles, TheConeAndRadiusBoundWhereParticlesGo) {
  ParticleSystem* ps = Emitter();
  ps->SetMaxParticles(500);
  ps->shape = {90, 60, 0.5f};
  ps->startSpeed = {1, 3};
  ps->Emit(500);
  for (const auto& p : ps->particles()) {
    EXPECT_LE(p.position.magnitude(), 0.5f + 1e-4f);
    const float angle = std::atan2(p.velocity.y, p.velocity.x) * kRad2Deg;
    EXPECT_GE(angle, 60 - 1e-3f);
    EXPECT_LE(angle, 120 + 1e-3f);
    EXPECT_GE(p.velocity.magnitude(), 1 - 1e-4f);
    EXPECT_LE(p.velocity.magnitude(), 3 + 1e-4f);
  }
}

TEST_F(Particles, SizeAndColourFollowTheirKeysOverLife) {
  ParticleSystem* ps = Emitter();
  ps->startSize = 0.4f;
  ps->startColor = Color{1, 0.5f, 0, 1};
  ps->sizeOverLifetime = {{0, 0}, {0.25f, 1}, {1, 0.5f}};
  ps->colorOverLifetime = Keyframes<Color>::Between(Color::white(), Color{1, 1, 1, 0});
  ps->Emit(1);
  const struct {
    float age, size, alpha;
  } cases[] = {{0, 0, 1}, {0.25f, 0.4f, 0.75f}, {0.5f, 0.4f * 0.8333f, 0.5f}, {0.95f, 0.4f * 0.5333f, 0.05f}};
  float lived = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    ps->Simulate(c.age - lived);
    lived = c.age;
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(ps->SizeOf(p), c.size, 1e-3f);
    const Color col = ps->ColorOf(p);
    EXPECT_NEAR(col.a, c.alpha, 1e-3f);
    EXPECT_FLOAT_EQ(col.g, 0.5f);  // the start colour carries through
  }
}

TEST_F(Particles, WithoutCurvesSizeAndColourStayAsBorn) {
  ParticleSystem* ps = Emitter();
  ps->startSize = {0.1f, 0.3f};
  ps->startColor = Color{0.2f, 0.4f, 0.6f, 0.8f};
  ps->Emit(5);
  ps->Simulate(0.7f);
  for (const auto& p : ps->particles()) {
    EXPECT_FLOAT_EQ(ps->SizeOf(p), p.size);
    EXPECT_EQ(ps->ColorOf(p), ps->startColor);
  }
}

TEST_F(Particles, TheStreamThrowsItsRateAndStopsWithoutKillingTheLiving) {
  ParticleSystem* ps = Emitter();
  ps->emission = {true, 20};
  ps->startLifetime = 1;
  Step();  // Start plays it
  ASSERT_TRUE(ps->isPlaying());
  StepSeconds(0.5);
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  const int live = ps->particleCount();

  for (const char* how : {"emission off", "stopped"}) {
    SCOPED_TRACE(how);
    if (std::string(how) == "stopped") {
      ps->emission.enabled = true;
      ps->Clear();
      ps->Emit(live);
      ps->Stop();
      EXPECT_FALSE(ps->isPlaying());
    } else {
      ps->emission.enabled = false;
    }
    StepSeconds(0.3);
    EXPECT_EQ(ps->particleCount(), live);  // no new ones, and none old enough to go
    StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
  }
  ps->Play();
  StepSeconds(0.25);
  EXPECT_NEAR(ps->particleCount(), 5, 1);
}

TEST_F(Particles, PlayOnAwakeOffWaitsForPlay) {
  ParticleSystem* ps = Emitter();
  ps->playOnAwake = false;
  ps->emission = {true, 60};
  StepSeconds(0.5);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  StepSeconds(0.5);
  EXPECT_GT(ps->particleCount(), 20);
}

TEST_F(Particles, TheSameSeedThrowsTheSameParticles) {
  auto throwWith = [](unsigned seed) {
    Random::InitState(seed);
    ParticleSystem* ps = Emitter();
    ps->shape = {90, 120, 0.3f};
    ps->startSpeed = {1, 4};
    ps->startSize = {0.1f, 0.5f};
    ps->startLifetime = {0.5f, 2};
    ps->startRotation = {0, 360};
    ps->rotationSpeed = {-90, 90};
    ps->gravity = {0, -3};
    ps->Emit(40);
    Simulate(ps, 0.3f);
    std::vector<ParticleSystem::Particle> out(ps->particles().begin(), ps->particles().end());
    Destroy(ps->gameObject());
    return out;
  };
  const auto a = throwWith(7), b = throwWith(7), c = throwWith(8);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
    EXPECT_EQ(a[i].lifetime, b[i].lifetime);
  }
  EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(Particles, LocalParticlesFollowTheEmitterAndWorldOnesStay) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    const bool local = space == SimulationSpace::Local;
    SCOPED_TRACE(local ? "local" : "world");
    ParticleSystem* ps = Emitter({1, 1});
    ps->simulationSpace = space;
    ps->transform()->SetLocalEulerAngles({0, 0, 90});
    ps->shape.angle = 0;  // along the emitter's +x, which is the world's +y
    ps->startSpeed = 1;
    ps->Emit(1);
    Simulate(ps, 0.5f);
    const ParticleSystem::Particle p = ps->particles()[0];
    EXPECT_NEAR(ps->WorldPosition(p).x, 1, 1e-3f);
    EXPECT_NEAR(ps->WorldPosition(p).y, 1.5f, 1e-3f);
    ps->transform()->SetPosition({4, 1});
    EXPECT_NEAR(ps->WorldPosition(p).x, local ? 4 : 1, 1e-3f);
    Destroy(ps->gameObject());
  }
}

TEST_F(Particles, AnInactiveObjectLosesItsParticlesAndPlaysAgainWhenBack) {
  ParticleSystem* ps = Emitter();
  ps->emission = {true, 30};
  StepSeconds(0.5);
  ASSERT_GT(ps->particleCount(), 0);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  StepSeconds(0.5);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  StepSeconds(0.5);
  EXPECT_GT(ps->particleCount(), 0);
}

// On screen: 540 × 960 with a half-height of 5 is 96 pixels a unit about (270, 480).
class ParticleDrawing : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteArt("white.svg", SolidSvg(100, 100, "#FFFFFF"));
    camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
    camera_->orthographicSize = 5;
    camera_->backgroundColor = Color::black();
  }
  Camera* camera_ = nullptr;
};

TEST_F(ParticleDrawing, AllParticlesGoOutInOneDrawTintedByTheirColour) {
  auto* go = GameObject::Create("sparks");
  go->transform()->SetPosition({1, 2});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->sprite = "art/white.svg";
  ps->emission.enabled = false;
  ps->startSpeed = 0;
  ps->startSize = 0.5f;
  ps->startColor = Color{1, 0, 0, 1};
  ps->colorOverLifetime = Keyframes<Color>::Between(Color::white(), Color{0, 0, 1, 1});
  ps->Emit(50);
  device().drawCalls = 0;
  const Matrix2D toScreen = RenderPipeline::WorldToScreen(*camera_);
  ps->Draw(DrawContext{device(), toScreen, 96, 1, 0});
  EXPECT_EQ(device().drawCalls, 1);
  ExpectPixel(366, 288, {255, 0, 0});
  ExpectPixel(366 + 30, 288, {0, 0, 0});  // a quarter unit is 24 px

  // Halfway through their life, red times (white → blue) is half-bright red.
  ps->Simulate(0.5f);
  device().Clear(Color::black());
  ps->Draw(DrawContext{device(), toScreen, 96, 1, 0});
  ExpectPixel(366, 288, {128, 0, 0}, 3);
}

TEST_F(ParticleDrawing, WithoutASpriteParticlesArePlainSquares) {
  auto* ps = GameObject::Create("dust")->AddComponent<ParticleSystem>();
  ps->emission.enabled = false;
  ps->startSpeed = 0;
  ps->startSize = 1;
  ps->startColor = Color{0, 1, 0, 1};
  ps->Emit(1);
  DrawFrame();
  ExpectPixel(270, 480, {0, 255, 0});
  ExpectPixel(270 + 40, 480 - 40, {0, 255, 0});
  ExpectPixel(270 + 56, 480, {0, 0, 0});
}

}  // namespace
}  // namespace forno_test
