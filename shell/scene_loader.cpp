#include "shell/scene_loader.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/art_preparation.h"

void SceneLoader::Awake() {
  engine::SceneManager::sceneLoaded().Subscribe(this,
                                                [](const std::string&) { art_preparation::PrepareLoadedScenes(); });
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  OnSceneChange.Raise(currentLoadingScene, sceneName);
  currentLoadingScene = sceneName;
  StartAsyncLoad();
}

void SceneLoader::LoadScene() {
  engine::CanvasGroup* cover = fadeTransition.get();
  if (!cover || cover->gameObject()->activeInHierarchy()) {
    StartAsyncLoad();
    return;
  }
  cover->gameObject()->SetActive(true);
  engine::DOFade(cover, 1, 0.25f).OnComplete([this] { StartAsyncLoad(); });
}

void SceneLoader::LoadSceneNoAsync() { engine::SceneManager::LoadScene(currentLoadingScene); }

void SceneLoader::OnSceneLoadedCallback(const std::string&) {
  OnSceneLoaded.Raise();
  if (engine::CanvasGroup* cover = fadeTransition.get()) engine::DOFade(cover, 0, 0.25f);
}

void SceneLoader::EndAsyncLoad(engine::AsyncOperation*) {
  OnSceneLoaded.Raise();
  engine::Log::Info("End Async");
}

void SceneLoader::StartAsyncLoad() {
  engine::Tweens::KillAll(false);
  StartRoutine(WaitToLoad());
}

engine::Routine SceneLoader::WaitToLoad() {
  const std::string name = currentLoadingScene;
  engine::Log::Info("Start loading " + name);
  asyncLoad = engine::SceneManager::LoadSceneAsync(name);
  if (!asyncLoad) co_return;
  asyncLoad->completed.Subscribe(this, &SceneLoader::EndAsyncLoad);
  while (!asyncLoad->isDone) co_await engine::NextFrame();
  engine::Log::Info("End loading " + name);
}
