// Builds the sliding round buttons of the kitchen: a button with an icon that waits beside the
// left or right edge of the screen and slides in when shown.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace pop_button_builder {

struct Look {
  std::string name;
  std::string icon;      // art path of the icon on the button's face
  bool fromLeft = true;  // the edge it waits beside and is shown against
  float y = 960;         // the button's centre, in page units down from the page's top
};

// The button's object, still inactive, with its face, icon and Button; the pop button comes next.
engine::GameObject* MakeObject(engine::Transform* canvas, const Look& look);

// A PopButton (or one of its kinds) built on the canvas, hidden beside its edge.
template <class T>
T* BuildPopButton(engine::Transform* canvas, const Look& look) {
  engine::GameObject* go = MakeObject(canvas, look);
  T* pop = go->AddComponent<T>();
  pop->_showFromLeft = look.fromLeft;
  go->SetActive(true);
  return pop;
}

}  // namespace pop_button_builder
