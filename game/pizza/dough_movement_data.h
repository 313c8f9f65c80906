// How one dough move is shown and checked: the arrow picture of the ribbon, the stroke's
// direction or the circle's turning sense, and the progress of the attempt being made.
#pragma once

#include "engine/art/sprite.h"
#include "engine/core/math.h"
#include "engine/render/fill_geometry.h"
#include "game/core/game_types.h"

namespace Vorozedo {

// The name a move goes by in designer data and analytics ("up", "cwCircle").
const char* DoughMovementName(DoughMovements m);

struct DoughMovementData {
  // The arrow template: copied into the ribbon slot that shows this move.
  struct Arrow {
    engine::Sprite sprite;
    engine::FillMethod fillMethod = engine::FillMethod::Vertical;
    engine::FillOrigin fillOrigin = engine::FillOrigin::Bottom;
    bool fillClockwise = true;
    engine::Vector2 pivot{0.5f, 0.5f};
  };

  Arrow arrow;
  // Strokes: the direction of the stroke. Circles: x is the turning sense, +1 clockwise.
  engine::Vector2 initDirection{0, 1};
  // Points reached in the current attempt.
  int currentPoint = 0;
  bool firstTouch = true;

  void Reset() {
    currentPoint = 0;
    firstTouch = true;
  }
};

}  // namespace Vorozedo
