// Help gestures for a player still learning the kitchen, after the first pizza: when the pizza
// has waited untouched at the dough, the toppings or the oven table for a while, a self-running
// hand shows what to do there. The dough and oven hands go at the next touch; the toppings hand
// stays and hops to the next topping point at each placement. All go once the pizza moves on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace Vorozedo {

class ExtendHandMovement;
class HandIngredientPizza;
class IngredientInputController;
class SimpleSwipeHandMovement;

class KitchenHelp : public engine::Component {
 public:
  enum class Station { None, Dough, Toppings, OvenTable };
  struct Settings {
    float idleTime = 6;  // s untouched before a hand shows
  };
  Settings settings;

  // Scene parts: the stretching hand (moved about its parent, which is put on the dough), the
  // topping hand and the hand swiping from the oven table into the oven.
  engine::Ref<ExtendHandMovement> _stretch;
  engine::Ref<HandIngredientPizza> _toppings;
  engine::Ref<SimpleSwipeHandMovement> _intoOven;

  void Start() override;
  void Update() override;
  Station shown() const { return shown_; }

 private:
  Station Waiting() const;
  void Show(Station station);

  float idle_ = 0;
  Station waiting_ = Station::None;
  Station shown_ = Station::None;
  engine::Connection placed_;
};

}  // namespace Vorozedo
