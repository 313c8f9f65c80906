#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct State {
  std::vector<std::string> order{SortingLayers::kDefault};
  std::set<std::string, std::less<>> warned;
};

State& state() {
  static State s;
  return s;
}

int Find(const std::vector<std::string>& order, std::string_view name) {
  auto it = std::find(order.begin(), order.end(), name);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace

void SortingLayers::SetOrder(std::vector<std::string> names) {
  std::vector<std::string> order;
  for (std::string& n : names)
    if (Find(order, n) < 0) order.push_back(std::move(n));
  if (Find(order, kDefault) < 0) order.insert(order.begin(), kDefault);
  state().order = std::move(order);
}

const std::vector<std::string>& SortingLayers::order() { return state().order; }

int SortingLayers::IndexOf(std::string_view name) {
  State& s = state();
  int index = Find(s.order, name);
  if (index >= 0) return index;
  if (s.warned.insert(std::string(name)).second)
    Log::Warning("Sorting layer '" + std::string(name) + "' does not exist; drawn on '" + kDefault + "'");
  return Find(s.order, kDefault);
}

void SortingLayers::Reset() {
  State& s = state();
  s.order = {kDefault};
  s.warned.clear();
}

}  // namespace engine
