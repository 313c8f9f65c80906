#include "engine/tween/render_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Colour and alpha tweens on any component with a public `color`.
template <class T>
Tween ColorTo(T* target, Color end, float duration) {
  return Tweens::To(
      target, [](T& x) { return x.color; }, [](T& x, Color c) { x.color = c; }, end, duration);
}

template <class T>
Tween FadeTo(T* target, float end, float duration) {
  return Tweens::To(
      target, [](T& x) { return x.color.a; }, [](T& x, float a) { x.color.a = a; }, end, duration);
}

}  // namespace

Tween DOColor(SpriteRenderer* r, Color end, float duration) { return ColorTo(r, end, duration); }
Tween DOColor(WorldText* t, Color end, float duration) { return ColorTo(t, end, duration); }
Tween DOColor(Graphic* g, Color end, float duration) { return ColorTo(g, end, duration); }
Tween DOFade(SpriteRenderer* r, float endAlpha, float duration) { return FadeTo(r, endAlpha, duration); }
Tween DOFade(WorldText* t, float endAlpha, float duration) { return FadeTo(t, endAlpha, duration); }
Tween DOFade(Graphic* g, float endAlpha, float duration) { return FadeTo(g, endAlpha, duration); }

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  return Tweens::To(
      group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; }, endAlpha, duration);
}

Tween DOAnchorPos(RectTransform* rt, Vector2 end, float duration) {
  return Tweens::To(
      rt, [](RectTransform& x) { return x.anchoredPosition(); },
      [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, duration);
}

Tween DOAnchorPosX(RectTransform* rt, float end, float duration) {
  return Tweens::To(
      rt, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, float v) {
        x.SetAnchoredPosition({v, x.anchoredPosition().y});
      },
      end, duration);
}

Tween DOAnchorPosY(RectTransform* rt, float end, float duration) {
  return Tweens::To(
      rt, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, float v) {
        x.SetAnchoredPosition({x.anchoredPosition().x, v});
      },
      end, duration);
}

Tween DOSizeDelta(RectTransform* rt, Vector2 end, float duration) {
  return Tweens::To(
      rt, [](RectTransform& x) { return x.sizeDelta(); }, [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end,
      duration);
}

Tween DOFillAmount(Image* image, float end, float duration) {
  return Tweens::To(
      image, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); },
      Mathf::Clamp01(end), duration);
}

}  // namespace engine
