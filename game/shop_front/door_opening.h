// The shop front at the start of a day: the lights come on, the sign turns to open, the door
// slides open and the view zooms through the frame into the shop; then OnOpen starts the day.
// From the second day on, a tap jumps straight to the open door.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas_group.h"
#include "game/shop_front/front_parts.h"

namespace Vorozedo {

class DoorOpening : public engine::Component {
 public:
  static constexpr float kLightsDelay = 1.5f;
  static constexpr float kFrameZoom = 2.2f;

  FrontParts parts;
  // The "open" sign picture.
  engine::Sprite _cartelAbierto;
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  // Raised once, when the opening has finished.
  engine::Event<> OnOpen;

  void Awake() override;
  void Start() override;
  void Update() override;

  void LightsIn();
  void DoorOpen();
  // Puts the front in the state the opening ends in and raises OnOpen, once.
  void Skip();
  bool opened() const { return opened_; }
  // Whether a tap skips the opening: only once the player has seen a whole day's.
  bool skippable() const;

 private:
  void Finish();

  bool opened_ = false;
};

}  // namespace Vorozedo
