#include "game/kitchen/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Vorozedo {

namespace {
// A point drawn evenly from the ball of radius 1, from the game's seeded stream.
engine::Vector3 InsideUnitSphere() {
  for (;;) {
    const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}
}  // namespace

void CameraShake::Awake() {
  if (!camTransform) camTransform = transform();
}

void CameraShake::OnEnable() {
  if (!camTransform) camTransform = transform();
  originalPos_ = camTransform->localPosition();
  shakeTime_ = settings.shakeDuration;
}

void CameraShake::Update() {
  if (shakeTime_ > 0) {
    if (camTransform) camTransform->SetLocalPosition(originalPos_ + InsideUnitSphere() * settings.shakeAmount);
    shakeTime_ -= engine::Time::deltaTime() * settings.decreaseFactor;
    return;
  }
  shakeTime_ = 0;
  SetEnabled(false);
}

void CameraShake::OnDisable() {
  if (camTransform) camTransform->SetLocalPosition(originalPos_);
}

}  // namespace Vorozedo
