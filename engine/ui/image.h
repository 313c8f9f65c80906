// An interface picture: a sprite (or a plain colour without one) filling its RectTransform,
// whole or filled part-way — a bar from one edge or a sweep round the centre — for timers,
// progress and cooldowns.
#pragma once

#include "engine/art/sprite.h"
#include "engine/render/fill_geometry.h"
#include "engine/render/i_drawable.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic, public IDrawable {
 public:
  enum class Type { Simple, Filled };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  // Keeps the sprite's shape inside the rect, centred, instead of stretching it.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The rect drawn in, in the element's own space (the whole rect, or its aspect-kept part).
  Rect DrawnRect() const;

  void Draw(const DrawContext& context) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
