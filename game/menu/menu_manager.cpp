#include "game/menu/menu_manager.h"

#include "engine/core/game_object.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/progress_manager.h"
#include "game/menu/adjust_button.h"
#include "game/tutorial/tutorial_manager.h"
#include "shell/audio_manager.h"
#include "shell/constants.h"
#include "shell/session_counter.h"

namespace Vorozedo {

namespace {
void Show(engine::RectTransform* element, bool shown) {
  if (element) element->gameObject()->SetActive(shown);
}
void SlideInLater(engine::RectTransform* button, float delay) {
  if (AdjustButton* adjust = button ? button->GetComponent<AdjustButton>() : nullptr) {
    adjust->Invoke(delay, [adjust] { adjust->MoveFirst(); });
  }
}
}  // namespace

void MenuManager::Awake() {
  Show(_leftScreenContent.get(), false);
  Show(_rightScreenContent.get(), false);
  if (_optionsPopup) _optionsPopup->Occult();  // the rating prompt starts hidden by itself
  if (_playButton) _playButton->SetLocalScale({0, 0, 1});
}

bool MenuManager::ShouldPromptRating() {
  if (engine::ReadStoredInt(PP_Rated, 0) != 0) return false;
  const ProgressManager* progress = ProgressManager::Instance();
  if (progress && progress->EnteredGameScene) return true;
  const SessionCounter* sessions = SessionCounter::Instance();
  if (engine::ReadStoredInt(PP_secondSessionRateShown, 0) == 0 && sessions && sessions->SessionCount() == 2) {
    engine::PlayerPrefs::SetInt(PP_secondSessionRateShown, 1);
    return true;
  }
  return false;
}

void MenuManager::Start() {
  bool prompt = ShouldPromptRating();
  if (!TutorialManager::IsTutorialDoneS(TutorialType::makePizza)) {
    Show(_leftScreenButton.get(), false);
    Show(_rightScreenButton.get(), false);
    Show(_rateButton.get(), false);
    prompt = false;
  }
  if (prompt && _popUpRate) _popUpRate->RateShow(true);

  if (_mainMenus) _mainMenusMoveX = _mainMenus->rect().width / 3;
  if (_background) _bgMoveX = _background->rect().width / 3;
  SlideInLater(_leftScreenButton.get(), 1.0f);
  SlideInLater(_rightScreenButton.get(), 1.5f);
  if (_playButton) engine::DOScale(_playButton.get(), 1.0f, 0.75f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
}

void MenuManager::Play() {
  if (_main) {
    _main->interactable = false;
    _main->blocksRaycasts = false;
  }
  if (_fade) _fade->AppearAndGame(true);
  for (engine::RectTransform* zoomed : {_background.get(), _mainMenus.get()}) {
    if (zoomed) engine::DOScale(zoomed, kPlayZoom, 1.0f).SetEase(engine::Ease::Linear);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->FadeMusic();
  if (ProgressManager* progress = ProgressManager::Instance()) progress->EnteredGameScene = true;
}

void MenuManager::MoveTo(engine::RectTransform* first, float steps, engine::RectTransform* hide,
                         engine::RectTransform* hide2) {
  AudioManager::Play("screenChange");
  Show(first, true);
  if (_background) engine::DOAnchorPosX(_background.get(), steps * _bgMoveX, Constants::MENU_DELAY);
  if (!_mainMenus) return;
  engine::Ref<engine::RectTransform> a = hide, b = hide2;
  engine::DOAnchorPosX(_mainMenus.get(), steps * _mainMenusMoveX, Constants::MENU_DELAY).OnComplete([a, b] {
    Show(a.get(), false);
    Show(b.get(), false);
  });
}

void MenuManager::MoveLeft() { MoveTo(_leftScreenContent.get(), 1, _midScreenContent.get(), nullptr); }
void MenuManager::MoveMid() { MoveTo(_midScreenContent.get(), 0, _leftScreenContent.get(), _rightScreenContent.get()); }
void MenuManager::MoveRight() { MoveTo(_rightScreenContent.get(), -1, _midScreenContent.get(), nullptr); }

}  // namespace Vorozedo
