// The kitchen's four oven set-ups (the stone oven, or one of three electric sets): shows the one
// in use, answers which oven is free, baking or oven i of a kind, and holds the places and the
// scale a pizza dragged between the table and the ovens grows and shrinks by.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/game_types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorozedo {

class Fuelle;
class Oven;

// The designer's choice of set-up and the in-oven scale (data/ovens.json).
struct OvenSelectorSettings {
  // The set-up in use; never changed by the game.
  OvenType activeOven = OvenType::stone;
  // A pizza's scale (x, y) at oven height and inside an oven; 1 is its size on the table.
  engine::Vector2 pizzaInOvenScale{0.7f, 0.7f};
};

class OvenSelector : public engine::Component {
 public:
  static constexpr size_t kSetUps = static_cast<size_t>(OvenType::Count);

  // Scene data.
  // Reference height of the ovens.
  engine::Ref<engine::Transform> ovensPivot;
  // Where a pizza that leaves the ovens returns; also the reference height of the table.
  engine::Ref<engine::Transform> tablePivot;
  engine::Ref<Fuelle> fuelle;
  OvenSelectorSettings settings;
  // The scene part of each set-up, by OvenType.
  std::array<engine::Ref<engine::GameObject>, kSetUps> _levelOvens;
  std::vector<engine::Ref<Oven>> _oven0, _oven1, _oven2, _oven3;

  // The four sets by OvenType; filled when the selector is created.
  std::array<std::vector<engine::Ref<Oven>>, kSetUps> _ovens;

  void Awake() override;

  // The first oven of the set-up in use that holds no pizza; null when all are busy.
  Oven* GetFirstFreeOven() const;
  // The first oven of the set-up in use that holds a pizza; null when none does.
  Oven* GetFirstUsingOven() const;
  bool IsAnyOvenFree() const { return GetFirstFreeOven() != nullptr; }
  // Oven IDX of set-up TYPE, whether that set-up is in use or not.
  Oven* GetOven(OvenType type, int idx) const;
  // A pizza's scale at oven height and inside an oven.
  engine::Vector3 PizzaInOvenScale() const { return {settings.pizzaInOvenScale.x, settings.pizzaInOvenScale.y, 1}; }
  // The scale of a held pizza at world height Y: 1 at the table, the in-oven scale at the ovens.
  engine::Vector3 PizzaScaleAtHeight(float y) const;
};

}  // namespace Vorozedo
