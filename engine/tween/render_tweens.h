// Tween shortcuts on what is drawn: colours and fades of sprites, world text, interface
// graphics and canvas groups, an interface element's anchored position and size, and an
// image's fill. Each tween has the component as its target, so it ends quietly when the
// object is destroyed and DOKill(component) finds it.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class WorldText;

Tween DOColor(SpriteRenderer* r, Color end, float duration);
Tween DOColor(WorldText* t, Color end, float duration);
Tween DOColor(Graphic* g, Color end, float duration);
// Alpha only; the colour stays.
Tween DOFade(SpriteRenderer* r, float endAlpha, float duration);
Tween DOFade(WorldText* t, float endAlpha, float duration);
Tween DOFade(Graphic* g, float endAlpha, float duration);
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);

Tween DOAnchorPos(RectTransform* rt, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* rt, float end, float duration);
Tween DOAnchorPosY(RectTransform* rt, float end, float duration);
Tween DOSizeDelta(RectTransform* rt, Vector2 end, float duration);

// Fill amounts stay within 0…1 however the ease overshoots.
Tween DOFillAmount(Image* image, float end, float duration);

}  // namespace engine
