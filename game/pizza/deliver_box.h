// The box a finished pizza lies in on the delivery screen, cut there and dragged to a
// customer. Until boxing is in, it only holds its pizza.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Vorozedo {

class Pizza;

class DeliverBox : public engine::Component {
 public:
  engine::Ref<Pizza> pizza;

  void InsertPizza(Pizza* p);
  void CloseBox() { closed_ = true; }
  bool IsHolding() const { return holding_; }
  bool closed() const { return closed_; }

 private:
  bool holding_ = false;
  bool closed_ = false;
};

}  // namespace Vorozedo
