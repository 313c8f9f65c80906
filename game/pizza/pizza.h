// The pizza the player works on, from the dough falling onto the table until it is handed
// over or thrown away. For now it is the dough that falls and the stage events; the stations
// (shaping, toppings, cutting) and the oven drag come with their own components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class DeliverBox;
class Oven;

class Pizza : public engine::Component {
 public:
  engine::Event<Pizza*> OnStartDough;
  engine::Event<Pizza*> OnEndDough;
  engine::Event<Pizza*> OnStartCut;
  engine::Event<Pizza*> OnEndCut;
  engine::Event<Pizza*> OnBox;
  engine::Event<Pizza*> OnDeliver;
  engine::Event<Pizza*> OnTosh;

  PizzaState State = PizzaState::dough;
  float SpawnTimeStamp = 0;
  engine::Ref<DeliverBox> Box;
  // Height the new dough falls to.
  float _startPosition = -4;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartDough();
  // The dough has been shaped.
  void EndDough();
  void ChangeScreen(GameScreen screen);
  void Tosh() { State = PizzaState::tosh; }
  void MoveToBox(DeliverBox* box, float t = 0.25f);

  // Wires the pizza to the stone oven's burn event; undone by UnsubscribeEvents.
  void SubscribeEvents();
  void UnsubscribeEvents();
  bool eventsSubscribed() const { return eventsSubscribed_; }

  // The stone oven burnt it.
  void Burn(Oven* oven);
  ToastLevel GetToastLevel() const { return _toastLevel; }
  bool isBurnt() const { return _toastLevel == ToastLevel::quemada; }
  bool landed() const { return landed_; }

 private:
  ToastLevel _toastLevel = ToastLevel::cruda;
  engine::Tween moveSequence_;
  bool eventsSubscribed_ = false;
  bool landed_ = false;
  bool _inBox = false;
};

}  // namespace Vorozedo
