#include "shell/scale_idle_animation.h"

#include "engine/core/ref.h"
#include "engine/tween/transform_tweens.h"

void ScaleIdleAnimation::Awake() {
  if (_startsOnCreate) StartAnimation();
}

void ScaleIdleAnimation::StartAnimation() {
  _animating = true;
  ScaleUp();
}

void ScaleIdleAnimation::StopAnimation() { _animating = false; }

void ScaleIdleAnimation::ScaleUp() { Swing(_finalScale, &ScaleIdleAnimation::ScaleDown); }

void ScaleIdleAnimation::ScaleDown() { Swing(_initScale, &ScaleIdleAnimation::ScaleUp); }

void ScaleIdleAnimation::Swing(engine::Vector2 to, void (ScaleIdleAnimation::*next)()) {
  swing_.Kill();
  const bool toFinal = next == &ScaleIdleAnimation::ScaleDown;
  engine::Ref<ScaleIdleAnimation> self = this;
  swing_ = engine::DOScale(transform(), engine::Vector3(to.x, to.y, 0), Duration / 2)
               .SetEase(_ease)
               .OnComplete([self, next, toFinal] {
                 // A scale-up always swings back; a scale-down goes on only while animating.
                 if (self && (toFinal || self->_animating)) (self.get()->*next)();
               });
}
