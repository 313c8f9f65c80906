// Moves between the menu's three screens with the two side buttons and with swipes on the
// full-screen area it sits on; the screens themselves move through the menu manager.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/ui/image.h"
#include "game/menu/adjust_button.h"
#include "game/menu/menu_manager.h"

namespace Vorozedo {

class ScreenManagerMenu : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  // A swipe is a mostly sideways move of at least this share of the screen's width.
  static constexpr float kSwipeShare = 0.08f;

  engine::Ref<AdjustButton> _leftButton, _rightButton;
  engine::Ref<MenuManager> _menu;
  engine::Ref<engine::Image> _scrollImage;  // the swipe area; not touchable while a move runs
  bool _locked = false;
  int _actualPivot = 1;  // 0 left, 1 middle, 2 right

  // Left button: from the middle to the left screen, and back.
  void PrevScreen();
  // Right button: from the middle to the right screen, and back.
  void NextScreen();

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 private:
  // The side screens open only while their buttons are shown.
  bool SideScreensOpen() const;
  void Go(int pivot);
  void Unlock();
};

}  // namespace Vorozedo
