// One oven of the kitchen. For now it holds a pizza and announces when one goes in and comes
// out; baking, burning and the drag in and out come with the ovens themselves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class Pizza;

class Oven : public engine::Component {
 public:
  OvenType type = OvenType::stone;
  engine::Event<Oven*> OnInsertPizza;
  engine::Event<Oven*> OnExitPizza;
  engine::Event<Oven*> OnBurn;

  engine::Ref<Pizza> pizzaInside;

  // Puts P in; false when the oven already holds one.
  virtual bool EnterPizza(Pizza* p);
  // Takes the pizza out; false when there is none.
  bool ExitPizzaInOven();
};

}  // namespace Vorozedo
