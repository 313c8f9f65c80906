// An electric oven: its door stands open while a held pizza hovers over it and closes over the
// pizza while it bakes. Its burn timer, bar and alarm work as in any oven, but no pizza listens
// to its burn, so a pizza left inside stays baked.
#pragma once

#include <string>

#include "game/ovens/oven.h"

namespace Vorozedo {

class ElectricOven : public Oven {
 public:
  // Scene data: the oven with its door shut, and with it open.
  engine::Ref<engine::SpriteRenderer> _closedDoor;
  engine::Ref<engine::SpriteRenderer> _openDoor;

  void Close() override;
  bool Interact() override;
  bool Enter() override;
  bool EnterPizza(Pizza* p) override;
  bool Exit() override;
  void ResetTimer() override;
  void SetDoorOvenSortingLayer(const std::string& layer);

 private:
  void ShowDoor(bool open);
};

}  // namespace Vorozedo
