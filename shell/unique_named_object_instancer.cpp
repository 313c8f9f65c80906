#include "shell/unique_named_object_instancer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "shell/unique_named_object.h"

void UniqueNamedObjectInstancer::Awake() {
  const Template& t = uniqueNamedObjectTemplate;
  bool exists = false;
  for (UniqueNamedObject* u : engine::Engine::Get().FindObjectsOfType<UniqueNamedObject>(true))
    exists = exists || u->gameObject()->name == t.name;
  if (!exists) {
    if (!t.build) {
      engine::Log::Error("UniqueNamedObjectInstancer on '" + name() + "' has no template");
    } else {
      // Built inactive so its components see their settings before they wake.
      engine::GameObject* go = engine::GameObject::Create(t.name);
      go->SetActive(false);
      go->AddComponent<UniqueNamedObject>();
      t.build(*go);
      go->SetActive(true);
    }
  }
  engine::Destroy(gameObject());
}
