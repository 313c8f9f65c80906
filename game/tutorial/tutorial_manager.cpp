#include "game/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/game_manager.h"
#include "game/day/clock.h"
#include "shell/data_saver.h"

namespace Vorozedo {

bool TutorialManager::AllTutorialDoneS() { return engine::ReadStoredInt(PP_tutorialType, 0) == 15; }

bool TutorialManager::IsTutorialDoneS(TutorialType type) {
  return EnumMask(engine::ReadStoredInt(PP_tutorialType, 0)).Get(static_cast<int>(type));
}

void TutorialManager::LoadMasks() {
  _mainTutorialDoneMask = EnumMask(engine::ReadStoredInt(PP_tutorialType, 0));
  _makePizzaTutorialPhaseDoneMask = EnumMask(engine::ReadStoredInt(PP_pizzaTutorialPhase, 0));
}

void TutorialManager::SaveMasks() const {
  engine::PlayerPrefs::SetInt(PP_tutorialType, _mainTutorialDoneMask.Get());
  engine::PlayerPrefs::SetInt(PP_pizzaTutorialPhase, _makePizzaTutorialPhaseDoneMask.Get());
}

void TutorialManager::Awake() {
  LoadMasks();
  if (AllTutorialsDone()) {
    gameObject()->SetActive(false);
    return;
  }
  DataSaver::OnSavePreferences.Subscribe(this, [this] { SaveMasks(); });
}

void TutorialManager::Start() {
  if (IsTutorialDone(TutorialType::makePizza)) return;
  // The scripted first pizza is not in yet: the tutorial day runs as a normal day.
  engine::Log::Info("Tutorial: the first-pizza script is not in yet; the day runs without it");
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (game->clock) game->clock->SetDayTime(_tutorialDayTime);
  game->SubscribeToEventsAfterTutorial();
}

}  // namespace Vorozedo
