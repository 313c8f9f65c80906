// The shop front at the start of a day: the lights come on, the sign turns to open, the door
// slides open and the view zooms through the frame into the shop; then OnOpen starts the day.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace Vorozedo {

class DoorOpening : public engine::Component {
 public:
  static constexpr float kLightsDelay = 1.5f;
  static constexpr float kFrameZoom = 2.2f;

  engine::Ref<engine::Transform> _doorFrame;
  engine::Ref<engine::RectTransform> _door;
  // The "open" sign picture.
  engine::Sprite _cartelAbierto;
  engine::Ref<engine::CanvasGroup> _group;
  // The dark mask over the front; off once the lights are on.
  engine::Ref<engine::Image> _light;
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _calendar;
  engine::Ref<engine::RichText> _dayText;
  engine::Ref<engine::Image> _sign;
  engine::Ref<engine::RichText> _signText;

  // Raised once, when the opening has finished.
  engine::Event<> OnOpen;

  void Awake() override;
  void Start() override;

  void LightsIn();
  void DoorOpen();
  bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};

}  // namespace Vorozedo
