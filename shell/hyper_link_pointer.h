// Opens the links of the rich text on its object: a tap on a <link=ID> stretch opens the game's
// page of that name (see OutsideLinks::PageNamed), or the identifier itself as a web address.
#pragma once

#include "engine/core/component.h"
#include "engine/input/i_pointer_click_handler.h"
#include "shell/outside_page.h"

class HyperLinkPointer : public engine::Component, public engine::IPointerClickHandler {
 public:
  OutsideLinks links;

  void OnPointerClick(const engine::PointerEvent& e) override;
};
