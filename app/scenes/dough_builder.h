// The pizza a new dough becomes: the dough station with its ribbon of arrows, the pizza's
// layers and baking overlays, and the places the toppings and cutting stations go.
#pragma once

#include "game/core/object_template.h"
#include "game/pizza/dough_data.h"

namespace dough_scene {

// The template GameManager::SpawnDough instantiates under the main camera.
Vorozedo::ObjectTemplate BuildDoughTemplate(dough_data::Dough data = dough_data::Read());

}  // namespace dough_scene
