// Changes scene behind a fade cover and tells the rest of the game before and after: every
// load first raises OnSceneChange so pending values can be saved before the scene goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

class SceneLoader : public engine::Singleton<SceneLoader> {
 public:
  engine::Ref<engine::CanvasGroup> fadeTransition;
  engine::Ref<engine::Image> progressFill;
  std::string currentLoadingScene;
  std::shared_ptr<engine::AsyncOperation> asyncLoad;

  engine::Event<> OnSceneLoaded;
  engine::Event<std::string, std::string> OnSceneChange;

  // The normal way to change scene.
  void LoadScene(const std::string& sceneName);
  // Loads currentLoadingScene again behind the fade cover.
  void LoadScene();
  // Loads currentLoadingScene at once, synchronously.
  void LoadSceneNoAsync();

  // Prepares each newly built scene's art on the art library's workers.
  void Awake() override;

  void OnSceneLoadedCallback(const std::string& scene);
  void EndAsyncLoad(engine::AsyncOperation* operation);

 private:
  void StartAsyncLoad();
  engine::Routine WaitToLoad();
};
