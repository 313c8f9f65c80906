// Timing shared by the menus and pop-ups.
#pragma once

struct Constants {
  // Base duration of menu and pop-up transitions, in seconds.
  static constexpr float MENU_DELAY = 0.25f;
};
