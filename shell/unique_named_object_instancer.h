// Creates the shared managers' object from its template unless an object of the same name
// already exists, then removes itself: every scene carries one, the first to run creates.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class UniqueNamedObjectInstancer : public engine::Component {
 public:
  // Builds the object with its UniqueNamedObject marker; the name is kept exactly.
  struct Template {
    std::string name;
    std::function<void(engine::GameObject&)> build;
  };
  Template uniqueNamedObjectTemplate;

  void Awake() override;
};
