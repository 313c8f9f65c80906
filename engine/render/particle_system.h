// Sprite particles in the world: bursts and a steady stream thrown from a cone, carried by
// their speed and gravity, sized, tinted and turned over their life, and drawn like a sprite
// renderer in sorting order. The pool is made once, so emitting allocates nothing afterwards;
// every random pick comes from the engine's Random, so a run repeats with its seed.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/keyframes.h"
#include "engine/render/i_drawable.h"
#include "engine/render/renderer.h"

namespace engine {

// Where live particles are kept: in the emitter's own space (they follow it when it moves or
// turns) or in the world (they stay where they were thrown).
enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer, public IDrawable {
 public:
  // A value picked anew for each particle, evenly between min and max.
  struct Range {
    float min = 0, max = 0;
    constexpr Range() = default;
    constexpr Range(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    constexpr Range(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
  };
  struct Particle {
    Vector2 position;           // in the simulation space
    Vector2 velocity;           // units per second, in the simulation space
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float size = 0;             // width in units at birth, before sizeOverLifetime
    float age = 0, lifetime = 0;
    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
  };
  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second while playing
  };
  // Where particles start and which way they go, in the emitter's space.
  struct Shape {
    float angle = 90;  // direction of the cone's axis in degrees, 0 along +x, counter-clockwise
    float spread = 0;  // full opening of the cone in degrees; 360 throws all round
    float radius = 0;  // particles start anywhere within this circle round the emitter
  };

  static constexpr int kDefaultMaxParticles = 1000;

  Sprite sprite;
  Color startColor = Color::white();
  Range startLifetime{1};
  Range startSpeed{1};
  Range startSize{0.2f};
  Range startRotation{0};
  Range rotationSpeed{0};
  Vector2 gravity{};  // units per second squared, in the world
  // Multipliers over the normalised age 0…1; left empty they keep size and colour as born.
  Keyframes<float> sizeOverLifetime;
  Keyframes<Color> colorOverLifetime;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  Emission emission;
  Shape shape;

  // Starts (or resumes) the stream; live particles are untouched.
  void Play();
  // Ends the stream; live particles live out their lifetimes.
  void Stop();
  // Removes every live particle at once.
  void Clear();
  bool isPlaying() const { return playing_; }
  // Throws COUNT particles now, as many as the pool has room for; returns how many it threw.
  int Emit(int count);
  // Advances the live particles and the stream by SECONDS (the frame does this itself).
  void Simulate(float seconds);

  int maxParticles() const { return maxParticles_; }
  // Remakes the pool for COUNT particles; the live ones beyond it are dropped.
  void SetMaxParticles(int count);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }

  // What a live particle looks like now.
  Vector2 WorldPosition(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  void Reserve();
  void Spawn(const Matrix2D& emitter, float emitterRotation);

  std::vector<Particle> particles_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int maxParticles_ = kDefaultMaxParticles;
  float emitDebt_ = 0;  // the fraction of a particle the stream owes from earlier frames
  bool playing_ = false;
  bool started_ = false;
};

}  // namespace engine
