// Loading scenes by name. A load replaces the active scene at the end of the current frame:
// the old scene's objects end (their OnDestroy runs), tweens on them are killed, and the
// registered builder composes the new one. Objects in the persistent scene stay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace engine {

// Progress of an asynchronous load; isDone turns true once the new scene is built.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  std::string sceneName;
  Event<AsyncOperation*> completed;
};

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, std::function<void()> builder) {
    Engine::Get().RegisterScene(name, std::move(builder));
  }
  // False (with an error line) when no scene of that name is registered.
  static bool LoadScene(const std::string& name) { return Engine::Get().RequestLoad(name); }
  // Empty when no scene of that name is registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const Scene& GetActiveScene() { return Engine::Get().activeScene(); }
  static Event<const std::string&>& sceneLoaded() { return Engine::Get().sceneLoaded; }
};

}  // namespace engine
