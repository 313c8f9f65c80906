// The pizza a new dough becomes: the dough station with its ribbon of arrows, the pizza's
// layers and baking overlays, and the places the toppings and cutting stations go.
#pragma once

#include "app/scenes/dough_data.h"
#include "engine/core/math.h"
#include "game/core/object_template.h"

namespace dough_scene {

// Where a held pizza is scaled between on the oven screen: the table is where the dough rests
// on that screen, the ovens at the height of the oven mouths.
struct OvenPlaces {
  float screenX = 30;
  float ovensY = -6.3f;
};

// The template GameManager::SpawnDough instantiates under the main camera.
Vorozedo::ObjectTemplate BuildDoughTemplate(OvenPlaces places = {}, dough_data::Dough data = dough_data::Read());

}  // namespace dough_scene
