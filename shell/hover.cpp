#include "shell/hover.h"

#include <cmath>

#include "engine/core/time.h"

// Driven as a velocity, so the bob swings round wherever the object was put.
void Hover::Update() {
  const float velocity = _amplitude * std::sin(engine::Time::time() * _speed);
  transform()->SetLocalPosition(transform()->localPosition() + _axis * (engine::Time::deltaTime() * velocity));
}
