// The pizza a new dough becomes: the dough station with its ribbon of arrows, the pizza's
// layers and baking overlays, and the places the toppings and cutting stations go.
#pragma once

#include "app/scenes/dough_data.h"
#include "engine/core/math.h"
#include "game/core/object_template.h"

namespace dough_scene {

// World places on the oven screen a held pizza is scaled between.
struct OvenPlaces {
  engine::Vector3 table{30, -3, 0};
  engine::Vector3 ovens{30, -1.5f, 0};
};

// The template GameManager::SpawnDough instantiates under the main camera.
Vorozedo::ObjectTemplate BuildDoughTemplate(OvenPlaces places = {}, dough_data::Dough data = dough_data::Read());

}  // namespace dough_scene
