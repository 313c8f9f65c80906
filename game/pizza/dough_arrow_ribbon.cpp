#include "game/pizza/dough_arrow_ribbon.h"

#include <utility>

#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

using engine::Color;
using engine::Vector2;

namespace {
Color Transparent(Color c) { return {c.r, c.g, c.b, 0}; }
Vector2 SizeOf(const engine::Ref<engine::RectTransform>& anchor) { return anchor ? anchor->sizeDelta() : Vector2{}; }
void SetSize(engine::Image* image, Vector2 size) {
  if (image && image->rectTransform()) image->rectTransform()->SetSizeDelta(size);
}
}  // namespace

void DoughArrowRibbon::NextArrow(const std::array<const DoughMovementData::Arrow*, kSlotCount>& arrows) {
  const Slot& current = slots[kCurrent];
  if (current.arrow && current.arrow->gameObject()->activeSelf())
    engine::DOPunchScale(current.arrow->transform(), {0.1f, 0.1f, 0}, 0.3f, 10, 1);

  blendTween_.Kill();
  turnTween_.Kill();
  if (pivot) pivot->SetLocalEulerAngles({0, 0, -settings.angleBetweenArrows});
  KeepAnchorsUpright();

  blendTween_ =
      engine::Tweens::To([this] { return blend_; }, [this](float t) { Blend(t); }, 1.0f, settings.animDuration)
          .SetEase(engine::Ease::Linear)
          .SetTarget(this)
          .OnStart([this, arrows] {
            Fill(arrows);
            Blend(0);
          })
          .OnComplete([this] { blend_ = 0; });
  if (pivot)
    turnTween_ = engine::DOLocalRotate(pivot.get(), {0, 0, 0}, settings.animDuration)
                     .SetEase(arrowRotationEase)
                     .OnUpdate([this] { KeepAnchorsUpright(); });
}

void DoughArrowRibbon::Fill(const std::array<const DoughMovementData::Arrow*, kSlotCount>& arrows) {
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& slot = slots[static_cast<size_t>(i)];
    if (!slot.arrow) continue;
    const DoughMovementData::Arrow* arrow = arrows[static_cast<size_t>(i)];
    slot.arrow->gameObject()->SetActive(arrow != nullptr);
    if (!arrow) continue;
    slot.arrow->sprite = arrow->sprite;
    if (slot.arrow->rectTransform()) slot.arrow->rectTransform()->SetPivot(arrow->pivot);
    SetSize(slot.arrow.get(), SizeOf(slot.anchor));
    slot.arrow->transform()->SetLocalScale({1, 1, 1});
    if (slot.fill) {
      slot.fill->sprite = arrow->sprite;
      slot.fill->type = engine::Image::Type::Filled;
      slot.fill->fillMethod = arrow->fillMethod;
      slot.fill->fillOrigin = arrow->fillOrigin;
      slot.fill->fillClockwise = arrow->fillClockwise;
      if (slot.fill->rectTransform()) slot.fill->rectTransform()->SetPivot(arrow->pivot);
      slot.fill->SetFillAmount(i == kCurrent ? 0.0f : 1.0f);
      slot.fill->color = i == kCurrent ? settings.fillColor : Transparent(settings.fillColor);
    }
  }
  if (slots[kCurrent].arrow) slots[kCurrent].arrow->transform()->SetLocalEulerAngles({0, 0, 0});
  fillTween_.Kill();
}

void DoughArrowRibbon::Blend(float t) {
  blend_ = t;
  const Color white = Color::white();
  if (Slot& s = slots[kBeforePrevious]; s.arrow)
    s.arrow->color = Color::Lerp(settings.prevColor, Transparent(settings.prevColor), t);
  if (Slot& s = slots[kPrevious]; s.arrow) {
    s.arrow->color = Color::Lerp(white, settings.prevColor, t);
    SetSize(s.arrow.get(), Vector2::Lerp(SizeOf(slots[kCurrent].anchor), SizeOf(s.anchor), t));
    if (s.fill) s.fill->color = Color::Lerp(settings.fillColor, Transparent(settings.fillColor), t);
  }
  if (Slot& s = slots[kCurrent]; s.arrow) {
    s.arrow->color = Color::Lerp(settings.nextColor, white, t);
    SetSize(s.arrow.get(), Vector2::Lerp(SizeOf(slots[kNext].anchor), SizeOf(s.anchor), t));
    if (s.fill) s.fill->color = Color::Lerp(Transparent(settings.fillColor), settings.fillColor, t);
  }
  if (Slot& s = slots[kNext]; s.arrow)
    s.arrow->color = Color::Lerp(Transparent(settings.nextColor), settings.nextColor, t);
}

void DoughArrowRibbon::KeepAnchorsUpright() {
  for (Slot& s : slots)
    if (s.anchor) s.anchor->SetEulerAngles({0, 0, 0});
}

void DoughArrowRibbon::FillCurrent(float amount, float duration, std::function<void()> drained) {
  fillTween_.Kill();
  engine::Image* fill = slots[kCurrent].fill.get();
  if (!fill) {
    if (drained) drained();
    return;
  }
  fillTween_ = engine::DOFillAmount(fill, amount, duration);
  if (drained) fillTween_.OnComplete(std::move(drained));
}

void DoughArrowRibbon::PunchCurrent() {
  if (engine::Image* arrow = slots[kCurrent].arrow.get())
    engine::DOPunchRotation(arrow->transform(), {0, 0, 10}, 0.1f, 10, 2);
}

float DoughArrowRibbon::currentFill() const {
  const engine::Image* fill = slots[kCurrent].fill.get();
  return fill ? fill->fillAmount() : 0;
}

bool DoughArrowRibbon::shows(SlotIndex slot) const {
  const engine::Image* arrow = slots[slot].arrow.get();
  return arrow && arrow->gameObject()->activeSelf();
}

const engine::Image* DoughArrowRibbon::arrowImage(SlotIndex slot) const { return slots[slot].arrow.get(); }

void DoughArrowRibbon::OnDestroy() {
  blendTween_.Kill();
  turnTween_.Kill();
  fillTween_.Kill();
}

}  // namespace Vorozedo
