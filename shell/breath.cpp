#include "shell/breath.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Breath::Update() {
  _timer += engine::Time::deltaTime() * _speed;
  const float scale = 1 + _amplitude * std::sin(_timer);
  transform()->SetLocalScale({scale, scale, 1});
}
