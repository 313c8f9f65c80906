#include "shell/scale_loop.h"

#include "engine/tween/transform_tweens.h"

void ScaleLoop::Awake() {
  engine::Transform* t = transform();
  seq_ = engine::Tweens::Sequence()
             .Append(engine::DOScale(t, _finalScale, _duration / 2).SetEase(_ease))
             .Append(engine::DOScale(t, _initialScale, _duration / 2).SetEase(_ease))
             .SetLoops(-1);
}
