#include "game/menu/screen_manager_menu.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_event.h"
#include "shell/constants.h"

namespace Vorozedo {

bool ScreenManagerMenu::SideScreensOpen() const {
  return _leftButton && _rightButton && _leftButton->gameObject()->activeInHierarchy() &&
         _rightButton->gameObject()->activeInHierarchy();
}

void ScreenManagerMenu::PrevScreen() {
  if (_actualPivot == 1) {
    Go(0);
  } else if (_actualPivot == 0) {
    Go(1);
  }
}

void ScreenManagerMenu::NextScreen() {
  if (_actualPivot == 1) {
    Go(2);
  } else if (_actualPivot == 2) {
    Go(1);
  }
}

void ScreenManagerMenu::Go(int pivot) {
  if (_locked || !_menu || !SideScreensOpen()) return;
  _locked = true;
  if (_scrollImage) _scrollImage->raycastTarget = false;
  // The side of the screen being entered or left crosses over; the other one steps aside.
  const bool left = pivot == 0 || _actualPivot == 0;
  (left ? _leftButton : _rightButton)->Move();
  (left ? _rightButton : _leftButton)->Tuck(pivot != 1);
  _actualPivot = pivot;
  if (pivot == 0) {
    _menu->MoveLeft();
  } else if (pivot == 2) {
    _menu->MoveRight();
  } else {
    _menu->MoveMid();
  }
  Invoke(Constants::MENU_DELAY, [this] { Unlock(); });
}

void ScreenManagerMenu::Unlock() {
  if (_scrollImage) _scrollImage->raycastTarget = true;
  _locked = false;
}

void ScreenManagerMenu::OnPointerDown(const engine::PointerEvent&) {}

void ScreenManagerMenu::OnPointerUp(const engine::PointerEvent& e) {
  const engine::Vector2 moved = e.position - e.pressPosition;
  if (std::abs(moved.x) < kSwipeShare * static_cast<float>(engine::Screen::width()) ||
      std::abs(moved.x) <= std::abs(moved.y)) {
    return;
  }
  // A finger moving left brings the screen on the right into view, if there is one.
  if (moved.x < 0) {
    if (_actualPivot == 1)
      NextScreen();
    else if (_actualPivot == 0)
      PrevScreen();
  } else {
    if (_actualPivot == 1)
      PrevScreen();
    else if (_actualPivot == 2)
      NextScreen();
  }
}

}  // namespace Vorozedo
