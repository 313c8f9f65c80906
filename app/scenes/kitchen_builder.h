// The kitchen strip: three screens side by side, 15 units apart (the counter with the
// customers' places at x 0, the worktable with the drawer shelf at x 15, the oven wall at
// x 30), the camera that visits them and the cook who travels with it.
#pragma once

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/core/object_template.h"

namespace Vorozedo {
class CookPostures;
class OvenSelector;
}  // namespace Vorozedo

namespace kitchen_builder {

struct Kitchen {
  engine::Camera* camera = nullptr;
  engine::Transform* spawnPoint = nullptr;         // where a new dough appears (travels with the camera)
  engine::Transform* deliveryPoint = nullptr;      // where a finished pizza's box is put
  engine::Transform* deliveryScreen = nullptr;     // the counter, where the customers' places go
  engine::Transform* ingredientsScreen = nullptr;  // the worktable, where the drawer shelf goes
  engine::GameObject* doughButton = nullptr;       // asks for a new dough (a WorldButton)
  Vorozedo::CookPostures* cook = nullptr;
  Vorozedo::OvenSelector* ovenSelector = nullptr;
};

Kitchen BuildKitchen();

}  // namespace kitchen_builder
