#include "game/ovens/oven_selector.h"

#include "game/ovens/oven.h"
#include "game/pizza/pizza.h"

namespace Vorozedo {

Oven* OvenSelector::GetFirstFreeOven() const {
  for (const engine::Ref<Oven>& oven : _ovens[static_cast<size_t>(activeOven)])
    if (oven && !oven->pizzaInside) return oven.get();
  return nullptr;
}

Oven* OvenSelector::GetFirstUsingOven() const {
  for (const engine::Ref<Oven>& oven : _ovens[static_cast<size_t>(activeOven)])
    if (oven && oven->pizzaInside) return oven.get();
  return nullptr;
}

Oven* OvenSelector::GetOven(OvenType type, int idx) const {
  const int t = static_cast<int>(type);
  if (t < 0 || t >= static_cast<int>(OvenType::Count)) return nullptr;
  const auto& set = _ovens[static_cast<size_t>(t)];
  if (idx < 0 || static_cast<size_t>(idx) >= set.size()) return nullptr;
  return set[static_cast<size_t>(idx)].get();
}

}  // namespace Vorozedo
