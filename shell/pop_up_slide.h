// How the shell's sliding pop-up panels move: the panel waits far below the screen and slides to
// its place while a dark cover fades in behind it, and back the same way.
#pragma once

struct PopUpSlide {
  static constexpr float kHiddenY = -2500;
  static constexpr float kSlideDuration = 0.5f;
  static constexpr float kBgAlpha = 0.6f;
  static constexpr float kBgFadeDuration = 0.25f;
};
