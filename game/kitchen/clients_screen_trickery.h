// Lends the customers' screen to the place right of the oven screen while the camera slides on
// from the ovens, so that the kitchen reads as a ring; it is put back when the slide ends.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class ClientsScreenTrickery : public engine::Component {
 public:
  // The contents' usual x, and the borrowed one: one screen right of the oven screen (3 × 15).
  float _defaultX = 0;
  float _trickeryX = 45;

  void MoveToTrickery() { SetX(_trickeryX); }
  void MoveToDefault() { SetX(_defaultX); }

 private:
  void SetX(float x);
};

}  // namespace Vorozedo
