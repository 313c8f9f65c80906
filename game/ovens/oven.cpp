#include "game/ovens/oven.h"

#include "game/pizza/pizza.h"

namespace Vorozedo {

bool Oven::EnterPizza(Pizza* p) {
  if (!p || pizzaInside) return false;
  pizzaInside = p;
  OnInsertPizza.Raise(this);
  return true;
}

bool Oven::ExitPizzaInOven() {
  if (!pizzaInside) return false;
  pizzaInside.reset();
  OnExitPizza.Raise(this);
  return true;
}

}  // namespace Vorozedo
