#include "shell/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "shell/audio_manager.h"

void Rotate::Start() { _speed = _initialSpeed; }

void Rotate::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.z += _speed * dt;
  transform()->SetLocalEulerAngles(euler);
  if (!_canBurst || !_bursting) return;
  if (_speed > _initialSpeed) {
    _speed -= 2 * dt * _speed;
  } else {
    _bursting = false;
  }
}

void Rotate::OnPointerClick(const engine::PointerEvent& /*e*/) {
  if (_canBurst) Burst();
}

void Rotate::Burst() {
  AudioManager::Play("button");
  _bursting = true;
  _speed *= _burstMultiplier;
}
