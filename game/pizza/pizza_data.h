// The designer's values of the pizza itself (content/data/pizza.json): where the dough lands,
// how brown baking makes it and its pictures from raw dough to finished base. Read and
// checked; every value has its one default in the struct that holds it.
#pragma once

#include <string>
#include <vector>

#include "game/pizza/pizza.h"

namespace pizza_data {

struct PizzaData {
  Vorozedo::Pizza::Settings pizza;
  // Art names under art/, without the extension: the dough from raw to shaped (the dough
  // station shows one per stretch of its sequence), then the finished base.
  std::vector<std::string> pictures{"dough_ball", "dough_flat_1", "dough_flat_2", "dough_flat_3"};
  std::string finishedPicture = "pizza_base";
};

// data/pizza.json.
PizzaData Read();
// The same from a file at PATH, named NAME in messages.
PizzaData ReadFile(const std::string& path, const std::string& name);

}  // namespace pizza_data
