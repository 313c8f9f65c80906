#include "game/ovens/oven_selector.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/ovens/oven.h"
#include "game/pizza/pizza.h"

namespace Vorozedo {

void OvenSelector::Awake() {
  _ovens = {_oven0, _oven1, _oven2, _oven3};
  if (static_cast<int>(settings.activeOven) < 0 || static_cast<size_t>(settings.activeOven) >= kSetUps) {
    engine::Log::Error("OvenSelector: unknown oven set-up " + std::to_string(static_cast<int>(settings.activeOven)) +
                       ", using the stone oven");
    settings.activeOven = OvenSelectorSettings{}.activeOven;
  }
  for (size_t t = 0; t < kSetUps; ++t)
    if (engine::GameObject* part = _levelOvens[t].get()) part->SetActive(t == static_cast<size_t>(settings.activeOven));
}

Oven* OvenSelector::GetFirstFreeOven() const {
  for (const engine::Ref<Oven>& oven : _ovens[static_cast<size_t>(settings.activeOven)])
    if (oven && !oven->pizzaInside) return oven.get();
  return nullptr;
}

Oven* OvenSelector::GetFirstUsingOven() const {
  for (const engine::Ref<Oven>& oven : _ovens[static_cast<size_t>(settings.activeOven)])
    if (oven && oven->pizzaInside) return oven.get();
  return nullptr;
}

Oven* OvenSelector::GetOven(OvenType type, int idx) const {
  const int t = static_cast<int>(type);
  if (t < 0 || static_cast<size_t>(t) >= kSetUps) return nullptr;
  const auto& set = _ovens[static_cast<size_t>(t)];
  if (idx < 0 || static_cast<size_t>(idx) >= set.size()) return nullptr;
  return set[static_cast<size_t>(idx)].get();
}

engine::Vector3 OvenSelector::PizzaScaleAtHeight(float y) const {
  if (!ovensPivot || !tablePivot) return engine::Vector3::one();
  const float table = tablePivot->position().y;
  const float span = ovensPivot->position().y - table;
  const float t = span == 0 ? 1.0f : engine::Mathf::Clamp01((y - table) / span);
  return engine::Vector3::LerpUnclamped(engine::Vector3::one(), PizzaInOvenScale(), t);
}

}  // namespace Vorozedo
