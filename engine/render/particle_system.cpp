#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/art/art_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

float ParticleSystem::Range::Pick() const { return Random::Range(min, max); }

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
  playing_ = false;
  emitDebt_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

int ParticleSystem::Emit(int count) {
  if (count < 0) {
    Log::Warning("Particles on '" + name() + "': cannot emit " + std::to_string(count) + "; nothing is emitted");
    return 0;
  }
  Reserve();
  const int n = std::min(count, maxParticles_ - particleCount());
  const Matrix2D emitter = transform()->localToWorldMatrix();
  const float emitterRotation = transform()->eulerAngles().z;
  for (int i = 0; i < n; ++i) Spawn(emitter, emitterRotation);
  return n;
}

void ParticleSystem::Spawn(const Matrix2D& emitter, float emitterRotation) {
  // The picks come in one fixed order, so a seed gives the same particles.
  const float angle = (shape.angle + Range(-shape.spread / 2, shape.spread / 2).Pick()) * kDeg2Rad;
  const Vector2 direction{std::cos(angle), std::sin(angle)};
  const Vector2 offset = shape.radius > 0 ? Random::insideUnitCircle() * shape.radius : Vector2{};
  Particle p;
  const float speed = startSpeed.Pick();
  p.lifetime = startLifetime.Pick();
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.angularVelocity = rotationSpeed.Pick();
  if (simulationSpace == SimulationSpace::World) {
    p.position = emitter.MultiplyPoint(offset);
    // The emitter's turn aims the cone; its scale does not make particles faster.
    p.velocity = emitter.MultiplyVector(direction).normalized() * speed;
    p.rotation += emitterRotation;
  } else {
    p.position = offset;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  Reserve();
  const Vector2 g =
      simulationSpace == SimulationSpace::Local ? transform()->worldToLocalMatrix().MultiplyVector(gravity) : gravity;
  for (Particle& p : particles_) p.age += seconds;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Exact for a constant pull, so a path does not depend on the frame rate.
  const Vector2 fall = g * (seconds * seconds / 2);
  for (Particle& p : particles_) {
    p.position += p.velocity * seconds + fall;
    p.velocity += g * seconds;
    p.rotation += p.angularVelocity * seconds;
  }
  if (playing_ && emission.enabled && emission.rateOverTime > 0) {
    emitDebt_ += emission.rateOverTime * seconds;
    const float whole = std::floor(emitDebt_);
    emitDebt_ -= whole;
    Emit(static_cast<int>(whole));
  }
}

void ParticleSystem::SetMaxParticles(int count) {
  if (count < 0) {
    Log::Warning("Particles on '" + name() + "': a pool of " + std::to_string(count) + " is not possible; it holds 0");
    count = 0;
  }
  maxParticles_ = count;
  if (particleCount() > count) particles_.resize(static_cast<size_t>(count));
  Reserve();
}

void ParticleSystem::Reserve() {
  const auto n = static_cast<size_t>(maxParticles_);
  if (particles_.capacity() < n) particles_.reserve(n);
  if (vertices_.capacity() < n * 4) vertices_.reserve(n * 4);
  if (indices_.size() >= n * 6) return;
  indices_.resize(n * 6);
  for (size_t i = 0; i < n; ++i) {
    const int v = static_cast<int>(i * 4);
    const int quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(quad, quad + 6, indices_.begin() + static_cast<std::ptrdiff_t>(i * 6));
  }
}

Vector2 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::Local ? transform()->localToWorldMatrix().MultiplyPoint(p.position)
                                                   : p.position;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return sizeOverLifetime.empty() ? p.size : p.size * sizeOverLifetime.Evaluate(p.normalizedAge());
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return colorOverLifetime.empty() ? startColor : startColor * colorOverLifetime.Evaluate(p.normalizedAge());
}

void ParticleSystem::Start() {
  started_ = true;
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  // The first Play waits for Start, so that settings made after AddComponent count.
  if (started_ && playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Draw(const DrawContext& ctx) {
  if (particles_.empty()) return;
  const Matrix2D toScreen =
      simulationSpace == SimulationSpace::Local ? ctx.toScreen * transform()->localToWorldMatrix() : ctx.toScreen;
  const Vector2 art = sprite.empty() ? Vector2{1, 1} : sprite.WorldSize();
  const float aspect = art.x > 0 ? art.y / art.x : 1;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (!sprite.empty()) sprite.UV(u0, v0, u1, v1);

  vertices_.clear();
  float largest = 0;
  for (const Particle& p : particles_) {
    const float width = SizeOf(p);
    Color tint = ColorOf(p);
    tint.a *= ctx.alpha;
    if (width <= 0 || tint.a <= 0) continue;
    largest = std::max(largest, width);
    const float r = p.rotation * kDeg2Rad;
    const Vector2 across = Vector2{std::cos(r), std::sin(r)} * (width / 2);
    const Vector2 up = Vector2{-std::sin(r), std::cos(r)} * (width * aspect / 2);
    const SDL_Color c = DrawDevice::ToSDL(tint);
    // The art's top-left, top-right, bottom-right and bottom-left, as the indices expect.
    const Vector2 corners[4] = {p.position - across + up, p.position + across + up, p.position + across - up,
                                p.position - across - up};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int k = 0; k < 4; ++k) {
      const Vector2 s = toScreen.MultiplyPoint(corners[k]);
      vertices_.push_back(SDL_Vertex{{s.x, s.y}, c, {us[k], vs[k]}});
    }
  }
  if (vertices_.empty()) return;

  SDL_Texture* texture = nullptr;
  if (!sprite.empty()) {
    // One raster for the whole system, at the size its largest particle is shown.
    const float pixelsPerUnit = std::sqrt(std::fabs(toScreen.Determinant()));
    const float shownW = largest * pixelsPerUnit, shownH = shownW * aspect;
    const float partW = std::fabs(u1 - u0), partH = std::fabs(v1 - v0);
    texture = ArtLibrary::Get()
                  .Texture(sprite.art, static_cast<int>(std::ceil(shownW / std::max(partW, 1e-3f))),
                           static_cast<int>(std::ceil(shownH / std::max(partH, 1e-3f))))
                  .texture;
  }
  const int quads = static_cast<int>(vertices_.size() / 4);
  ctx.device.DrawTriangles(texture, vertices_.data(), quads * 4, indices_.data(), quads * 6);
}

}  // namespace engine
