#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->transform()->parent()) roots.push_back(o.get());
  return roots;
}

}  // namespace engine
