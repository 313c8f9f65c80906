#include "shell/heart_pump.h"

#include "engine/tween/transform_tweens.h"

void HeartPump::Start() {
  const float half = _pumpTime / 2;
  engine::Transform* t = transform();
  seq = engine::Tweens::Sequence()
            .Append(engine::DOScale(t, _maxSize, half))
            .Append(engine::DOScale(t, _minSize, half))
            .Append(engine::DOScale(t, _maxSize, half))
            .Append(engine::DOScale(t, _minSize, half))
            .AppendInterval(_interval)
            .SetLoops(-1);
}
