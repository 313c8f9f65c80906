// A short random shake of the camera's transform, started by enabling the component (the
// cutting station does so when a cut is confirmed). It switches itself off when the time is up
// and puts the transform back where it was.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vorozedo {

class CameraShake : public engine::Component {
 public:
  // The transform that shakes; this object's own when not set.
  engine::Ref<engine::Transform> camTransform;
  struct Settings {
    float shakeDuration = 0.2f;  // seconds
    // Radius of the random offset, world units.
    float shakeAmount = 0.7f;
    // How fast the time left runs down.
    float decreaseFactor = 1.0f;
  };
  Settings settings;

  float shakeTime() const { return shakeTime_; }
  engine::Vector3 originalPos() const { return originalPos_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float shakeTime_ = 0;
  engine::Vector3 originalPos_{};
};

}  // namespace Vorozedo
