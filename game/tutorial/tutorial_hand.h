// The two pointing hands the tutorials drive step by step: one drawn in the world (over the
// kitchen, the customers, the ovens and the pizza) and one on the interface (over buttons).
// Each shows a released or a pressing picture and fades; the gesture it is showing is kept
// beside it, so what it points at can be read back.
#pragma once

#include <array>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Vorozedo {

// What a hand is showing: a tap on points[0], a drag along points, a circle round points[0]
// of radius points[1].x, or a rub along points. World units for the world hand, canvas units
// for the interface hand.
struct HandGesture {
  enum class Kind { None, Tap, Drag, Circle, Path };
  Kind kind = Kind::None;
  std::vector<engine::Vector2> points;
  bool clockwise = false;
};

class TutorialHandBase : public engine::Component {
 public:
  // 0: released, 1: pressing.
  std::array<engine::Sprite, 2> _handSprites;
  HandGesture gesture;

  void Tap() { ShowSprite(1); }
  void Untap() { ShowSprite(0); }
  virtual void SetAlpha(float alpha) = 0;
  virtual float alpha() const = 0;
  virtual engine::Tween DOFade(float alpha, float time) = 0;
  // Tap, wait TIME, untap.
  engine::Tween TapAnim(float time);
  // Fades in, presses, plays TWEEN (a move of the hand), releases and fades out.
  virtual engine::Tween TapMoveAnim(float time, engine::Tween tween) = 0;

 protected:
  virtual void ShowSprite(int index) = 0;
};

// The parts the twins share: a picture (a world sprite or an interface image) tinted and swapped.
template <class Renderer>
class HandOn : public TutorialHandBase {
 public:
  engine::Ref<Renderer> _renderer;

  void SetAlpha(float alpha) override {
    if (_renderer) _renderer->color.a = alpha;
  }
  float alpha() const override { return _renderer ? _renderer->color.a : 0; }
  engine::Tween DOFade(float alpha, float time) override { return engine::DOFade(_renderer.get(), alpha, time); }

 protected:
  void ShowSprite(int index) override {
    if (_renderer) _renderer->sprite = _handSprites[static_cast<size_t>(index)];
  }
};

class TutorialHand : public HandOn<engine::SpriteRenderer> {
 public:
  engine::Tween TapMoveAnim(float time, engine::Tween tween) override;
};

class TutorialHandUI : public HandOn<engine::Image> {
 public:
  engine::Tween TapMoveAnim(float time, engine::Tween tween) override;
};

}  // namespace Vorozedo
