// A scene object made on demand: a name and a builder that adds the object's components and
// children. The scene fills one in; Instantiate makes a fresh object from it each time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace Vorozedo {

struct ObjectTemplate {
  std::string name;
  std::function<void(engine::GameObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }

  // A new object under PARENT (the active scene's root when null), built by the template.
  engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    if (build) build(*go);
    return go;
  }
};

}  // namespace Vorozedo
