// A short random shake of the camera's transform, started by enabling the component (the
// cutting station does so when a cut is confirmed).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vorozedo {

class CameraShake : public engine::Component {
 public:
  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0.2f;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1.0f;
};

}  // namespace Vorozedo
