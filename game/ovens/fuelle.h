// The stone oven's bellows: they come out while a raw pizza bakes and go away when it is ready
// or taken out; every tap on them is one blow into the fire.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_down_handler.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

namespace Vorozedo {

class Fuelle : public engine::Component, public engine::IPointerDownHandler {
 public:
  // A tap on the bellows while they take taps; the stone oven blows on it.
  engine::Event<Fuelle*> OnTap;

  // Scene data. The bellows' picture with its animation (triggers "sale" and "sopla"; it
  // comes in through the state "entra"), the air puff's animation (trigger "sopla") and the
  // collider that takes the taps.
  engine::Ref<engine::GameObject> _bellows;
  engine::Ref<engine::Animator> _fuelleAnimator;
  engine::Ref<engine::Animator> _aireAnimator;
  engine::Ref<engine::Collider2D> _fuelleCollider;

  bool isFuelleActive() const;

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& e) override;

  // Shows the bellows and lets them take taps.
  void Entra();
  // Sends the bellows away and stops the taps.
  void Sale();
  void SoplaAnim();
  // The collider alone, for the tutorial.
  void SetEnabled(bool on);
};

}  // namespace Vorozedo
