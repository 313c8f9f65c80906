#include "game/pizza/pizza_data.h"

#include <iterator>
#include <sstream>

#include "engine/data/content.h"
#include "engine/data/data_file.h"
#include "game/pizza/dough_input_controller.h"

namespace pizza_data {

namespace {
// World units above or below the table the dough may land.
constexpr float kReach = 20;
// More pictures than moves would never be shown.
constexpr size_t kMostPictures = Vorozedo::DoughInputController::MAX_SEQUENCE_LENGTH;
}  // namespace

PizzaData Read() { return ReadFile(engine::Content::Path("data/pizza.json"), "data/pizza.json"); }

PizzaData ReadFile(const std::string& path, const std::string& name) {
  PizzaData d;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return d;
  Vorozedo::Pizza::Settings& p = d.pizza;
  p.startPosition = file.InRange("startPosition", -kReach, kReach, p.startPosition);
  p.maxCookingAlpha = file.InRange("maxCookingAlpha", 0.0f, 1.0f, p.maxCookingAlpha);

  // Written as one text of names apart; the default stands in for a text that is not there.
  std::string shipped;
  for (const std::string& picture : d.pictures) shipped += (shipped.empty() ? "" : " ") + picture;
  std::istringstream words(file.String("pictures", shipped));
  const std::vector<std::string> pictures{std::istream_iterator<std::string>(words), {}};
  if (!pictures.empty() && pictures.size() <= kMostPictures)
    d.pictures = pictures;
  else
    file.Complain("pictures", "needs 1 to " + std::to_string(kMostPictures) + " art names", "'" + shipped + "'");
  d.finishedPicture = file.String("finishedPicture", d.finishedPicture);
  return d;
}

}  // namespace pizza_data
