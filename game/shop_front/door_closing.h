// The shop front at the end of a day, after the summary: the view zooms back out, the door
// closes, the sign turns to closed; then the level panel (when the day brought reviews) or the
// store. The store's entrance flickers the lights on again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/shop_front/front_parts.h"

namespace Vorozedo {

class LevelingManager;
class PopReviewsSpawner;
class StoreManager;

class DoorClosing : public engine::Component {
 public:
  static constexpr engine::Vector2 kClosedDoorSize{820, 1882};

  // The whole front, shown when the closing starts.
  engine::Ref<engine::GameObject> _front;
  FrontParts parts;
  // The "closed" sign picture.
  engine::Sprite _cartelCerrado;
  engine::Ref<PopReviewsSpawner> _reviews;
  engine::Ref<LevelingManager> _leveling;
  engine::Ref<StoreManager> _store;

  void Awake() override;

  // Called by the day summary when it has gone.
  void DoorCloses();
  // Called by the store when it jumps in.
  void LightsIn();

 private:
  engine::Routine FlickerLights();
};

}  // namespace Vorozedo
