// The reader of the pizza box's designer values (content/data/box.json): every field read once
// and checked, the box's settings keeping their defaults otherwise.
#pragma once

#include <string>

#include "game/pizza/deliver_box.h"

namespace deliver_box_data {

// data/box.json.
Vorozedo::DeliverBox::Settings Read();
// The same from a file at PATH, named NAME in messages.
Vorozedo::DeliverBox::Settings ReadFile(const std::string& path, const std::string& name);

}  // namespace deliver_box_data
