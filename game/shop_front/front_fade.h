// The full-screen cover that leaves the game scene: it fades in and then loads the next day,
// the menu or the store through the scene loader.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace Vorozedo {

class FrontFade : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _fadeDuration = 2;
  float _resetDelay = 0.5f;
  std::string _gameSceneId = "Game";
  std::string _storeSceneId = "Store";
  std::string _menuSceneId = "Menu";

  void Awake() override;

  // Loads the game scene; with menu the cover fades in first (from the main menu).
  void AppearAndGame(bool menu);
  void AppearAndMenu();
  void AppearAndStore();

 private:
  void CoverBlocking();
  static void Load(const std::string& scene);
};

}  // namespace Vorozedo
