#include "game/ovens/electric_oven.h"

#include "engine/render/sprite_renderer.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void ElectricOven::ShowDoor(bool open) {
  if (_closedDoor) _closedDoor->SetEnabled(!open);
  if (_openDoor) _openDoor->SetEnabled(open);
}

void ElectricOven::Close() {
  _isOpen = false;
  ShowDoor(false);
}

bool ElectricOven::Interact() {
  ShowDoor(_isOpen);
  if (_isOpen) AudioManager::Play("openOven");
  return true;
}

bool ElectricOven::Enter() {
  if (!Oven::Enter()) return false;
  ShowDoor(true);
  return true;
}

bool ElectricOven::EnterPizza(Pizza* p) {
  if (!Oven::EnterPizza(p)) return false;
  AudioManager::Play("openOven");
  SetDoorOvenSortingLayer("OvenOverPizza");
  return true;
}

bool ElectricOven::Exit() {
  if (ExitPizzaInOven()) {
    SetDoorOvenSortingLayer("Oven");
    ShowDoor(false);
    return true;
  }
  // A held pizza that only passed over the oven shuts the door behind it.
  if (!ExitPizzaInTable()) return false;
  ShowDoor(false);
  return true;
}

void ElectricOven::ResetTimer() {
  Oven::ResetTimer();
  if (_closedDoor) _closedDoor->sortingOrder = 0;
}

void ElectricOven::SetDoorOvenSortingLayer(const std::string& layer) {
  if (_closedDoor) _closedDoor->sortingLayerName = layer;
}

}  // namespace Vorozedo
