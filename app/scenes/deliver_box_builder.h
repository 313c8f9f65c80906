// The pizza box a finished pizza is put in on the delivery screen: the open box, the lid that
// closes over the pizza and the closed box that is carried to a customer, with the designer's
// values of content/data/box.json.
#pragma once

#include <string>

#include "game/core/object_template.h"

namespace deliver_box_scene {

struct BoxData {
  // The box's art drawn at this scale at full size: the open box's floor then holds the pizza.
  float artScale = 0.78f;
  float fullSizeHeight = -2.75f;
  float shrinkPerUnit = 0.125f;
  float flatten = 0.65f;
  float minScale = 0.4f;
  float slideBackTime = 0.25f;
  // The lid's closing; it must be over before the box can be dragged.
  float lidCloseTime = 0.35f;
};

// data/box.json.
BoxData ReadBoxData();
// The same from a file at PATH, named NAME in messages.
BoxData ReadBoxDataFile(const std::string& path, const std::string& name);

// The template GameManager::MovePizzaToBox instantiates at the delivery point.
Vorozedo::ObjectTemplate BuildDeliverBoxTemplate(BoxData data = ReadBoxData());

}  // namespace deliver_box_scene
