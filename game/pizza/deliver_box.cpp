#include "game/pizza/deliver_box.h"

#include "game/pizza/pizza.h"

namespace Vorozedo {

void DeliverBox::InsertPizza(Pizza* p) {
  pizza = p;
  if (p) p->transform()->SetParent(transform(), true);
}

}  // namespace Vorozedo
