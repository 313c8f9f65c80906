#include "shell/persistent_object.h"

#include "engine/core/engine.h"

void PersistentObject::Start() { engine::DontDestroyOnLoad(gameObject()); }
