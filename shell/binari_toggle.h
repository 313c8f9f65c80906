// An on/off switch bound to a stored key ("Sound" or "Music" tell the audio manager too): its
// pictures are tinted grey and its crossed-out icon grows while it is off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

class BinariToggle : public engine::Component {
 public:
  std::string _propertyName;
  bool _state = true;
  engine::Color _desactiveColor = engine::Color::FromRGB(0x9A8C82);
  std::vector<engine::Ref<engine::Image>> _imgs;
  engine::Ref<engine::Transform> _imgIcon;

  static constexpr float kStateDuration = 0.2f;

  void Start() override;
  void Toggle();

 private:
  void ShowState();
};
