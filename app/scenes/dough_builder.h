// The pizza a new dough becomes: the dough station with its ribbon of arrows, the pizza's
// layers and baking overlays, and the places the toppings and cutting stations go.
#pragma once

#include "game/core/object_template.h"
#include "game/pizza/dough_data.h"
#include "game/pizza/ingredients_data.h"
#include "game/pizza/pizza_data.h"

namespace dough_builder {

// The template GameManager::SpawnDough instantiates under the main camera, built from the
// toppings', the pizza's and the dough station's values.
Vorozedo::ObjectTemplate BuildDoughTemplate(ingredients_data::IngredientsData toppings = ingredients_data::Read(),
                                            pizza_data::PizzaData pizzaData = pizza_data::Read(),
                                            dough_data::Dough dough = dough_data::Read());

}  // namespace dough_builder
