// The real game scene, every tutorial done and the shop open, to test cutting, boxing and the
// trash can on. Tests bring a pizza to a stage and then drive it with real pointer events.
#pragma once

#include "engine/core/math.h"
#include "game/core/game_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/pizza/cut_input_controller.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/pizza.h"
#include "game/pizza/trash_can.h"
#include "tests/support/harness.h"

namespace forno_test {

class KitchenStation {
 public:
  explicit KitchenStation(Harness& h);

  Vorozedo::GameManager* game() const { return Vorozedo::GameManager::Instance(); }
  Vorozedo::ScreenManager* screens() const { return game()->screenManager.get(); }
  Vorozedo::TrashCan* trashCan() const { return game()->trashCan.get(); }
  Vorozedo::Pizza* pizza() const { return game()->activePizza.get(); }
  Vorozedo::DeliverBox* box() const { return game()->DeliveryBox.get(); }
  Vorozedo::CutInputController* cutter() const;

  // A new dough, landed and shaped, on the table: the pizza is in its ingredients stage.
  Vorozedo::Pizza* PizzaOnTable();
  // The same pizza taken on to the ovens.
  Vorozedo::Pizza* PizzaAtOvens();
  // A pizza settled in its box on the delivery screen, waiting to be cut with pattern TYPE.
  Vorozedo::Pizza* PizzaInBox(Vorozedo::CutType type);
  // A boxed pizza whose every line has been cut: the lid has started to close.
  Vorozedo::Pizza* PizzaClosed(Vorozedo::CutType type = Vorozedo::CutType::cut4);

  // The world point on the pizza's rim circle of RADIUS (world units) at DEGREES.
  engine::Vector2 Rim(float degrees, float radius) const;
  // A swipe across the pizza from DEGREES to TO_DEGREES, both beside the pizza.
  void Swipe(float fromDegrees, float toDegrees);
  // The swipe along line LINE of the pizza's pattern, from its first end to its second.
  void CutLine(int line);
  // Lets a confirmation run to its end.
  void SettleCut();
  void TapTrashCan();

 private:
  Harness& h_;
};

}  // namespace forno_test
