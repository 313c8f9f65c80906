#include "engine/core/scene_manager.h"

namespace engine {

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (!Engine::Get().RequestLoad(name, op)) return nullptr;
  return op;
}

}  // namespace engine
