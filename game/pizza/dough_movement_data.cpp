#include "game/pizza/dough_movement_data.h"

namespace Vorozedo {

const char* DoughMovementName(DoughMovements m) {
  switch (m) {
    case DoughMovements::up: return "up";
    case DoughMovements::down: return "down";
    case DoughMovements::left: return "left";
    case DoughMovements::right: return "right";
    case DoughMovements::cwCircle: return "cwCircle";
    case DoughMovements::ccwCircle: return "ccwCircle";
    case DoughMovements::Count: break;
  }
  return "Count";
}

}  // namespace Vorozedo
