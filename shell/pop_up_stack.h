// The shell's open pop-ups in the order they opened. Only one that the player can close is open
// at a time (opening one closes the other), and a back press is taken by the topmost alone, once.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"

class PopUpStack {
 public:
  // POP_UP is now open and on top. CLOSE closes it when another opens; a pop-up left without
  // one (the privacy notice) is closed only by its own button and ignores the back key.
  static void Opened(engine::Component* popUp, std::function<void()> close);
  static void Closed(const engine::Component* popUp);
  static bool IsOpen(const engine::Component* popUp);
  static bool AnyOpen();
  // Whether the back key went down this frame, POP_UP is on top and no pop-up took the press yet;
  // true takes it.
  static bool TakeBack(engine::Component* popUp);
  // Whether a pop-up took this frame's back press.
  static bool BackTaken();
};

// A pop-up's controls take taps only while it stands still and open.
inline void SetPopUpTouchable(engine::CanvasGroup* group, bool on) {
  group->interactable = on;
  group->blocksRaycasts = on;
}
