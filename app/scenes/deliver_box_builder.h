// The pizza box a finished pizza is put in on the delivery screen: the open box, the lid that
// closes over the pizza and the closed box that is carried to a customer, with the designer's
// values of content/data/box.json.
#pragma once

#include "game/core/object_template.h"
#include "game/pizza/deliver_box_data.h"

namespace deliver_box_builder {

// The template GameManager::MovePizzaToBox instantiates at the delivery point.
Vorozedo::ObjectTemplate BuildDeliverBoxTemplate(Vorozedo::DeliverBox::Settings settings = deliver_box_data::Read());

}  // namespace deliver_box_builder
