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

  // The designer's values (the "ribbon" of content/data/dough.json).
  struct Settings {
    // The current arrow's fill, and the tints of the arrows before and after it.
    engine::Color fillColor = engine::Color::FromRGBA(0xE2553BFF);
    engine::Color prevColor = engine::Color::FromRGBA(0xFFFAF070);
    engine::Color nextColor = engine::Color::FromRGBA(0xFFFAF0C0);
    // Seconds of one turn of the ribbon.
    float animDuration = 0.35f;
    // Degrees between neighbouring places on the arc.
    float angleBetweenArrows = 24;
    // Canvas units: the arc's radius round the dough's centre and the arrows' sizes, by which
    // the builder lays the places out.
    float radius = 430;
    float currentSize = 170;
    float sideSize = 115;
  };
  Settings settings;

  std::array<Slot, kSlotCount> slots;
  engine::Ref<engine::RectTransform> pivot;
  engine::Ease arrowRotationEase = engine::Ease::OutBack;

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
