// The ribbon of arrows over the dough: the moves before, at and after the current one on an
// arc round a turning pivot. Each step turns the ribbon by one place while the arrows change
// size and colour; the current arrow's fill shows how far the move has got.
#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/pizza/dough_movement_data.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vorozedo {

class DoughArrowRibbon : public engine::Component {
 public:
  enum SlotIndex { kBeforePrevious = 0, kPrevious = 1, kCurrent = 2, kNext = 3, kSlotCount = 4 };

  // A place on the arc (its size is the size of the arrow shown there) and the arrow on it,
  // whose first child is its fill.
  struct Slot {
    engine::Ref<engine::RectTransform> anchor;
    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::Image> fill;
  };

  std::array<Slot, kSlotCount> slots;
  engine::Ref<engine::RectTransform> pivot;
  engine::Color arrowFillColor = engine::Color::FromRGB(0xE2553B);
  engine::Color arrowPrevColor{1, 1, 1, 0.45f};
  engine::Color arrowNextColor{1, 1, 1, 0.7f};
  float arrowAnimDuration = 0.35f;
  engine::Ease arrowRotationEase = engine::Ease::OutBack;
  float angleDegressBetweenArrows = 24;

  // Turns the ribbon on by one move. ARROWS are the pictures of the moves before-previous,
  // previous, current and next; null leaves that slot empty.
  void NextArrow(const std::array<const DoughMovementData::Arrow*, kSlotCount>& arrows);
  // Fills the current arrow to AMOUNT; DRAINED (when given) runs once it is there.
  void FillCurrent(float amount, float duration, std::function<void()> drained = {});
  // The failed-attempt wobble of the current arrow.
  void PunchCurrent();

  float currentFill() const;
  bool shows(SlotIndex slot) const;
  // The arrow picture in a slot, for the tutorial's pointers and for tests.
  const engine::Image* arrowImage(SlotIndex slot) const;

  void OnDestroy() override;

 private:
  void Fill(const std::array<const DoughMovementData::Arrow*, kSlotCount>& arrows);
  void Blend(float t);
  void KeepAnchorsUpright();

  engine::Tween blendTween_;
  engine::Tween turnTween_;
  engine::Tween fillTween_;
  float blend_ = 0;
};

}  // namespace Vorozedo
