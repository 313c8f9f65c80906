#include "shell/rotate_icon.h"

#include "engine/tween/transform_tweens.h"

void RotateIcon::Start() {
  engine::Transform* t = transform();
  seq_ = engine::Tweens::Sequence()
             .Append(engine::DOLocalRotate(t, _rot, _rotTime))
             .Append(engine::DOLocalRotate(t, -_rot, _rotTime))
             .Append(engine::DOLocalRotate(t, _rot, _rotTime))
             .Append(engine::DOLocalRotate(t, -_rot, _rotTime))
             .Append(engine::DOLocalRotate(t, engine::Vector3::zero(), _rotTime))
             .AppendInterval(_interval)
             .SetLoops(-1);
}
