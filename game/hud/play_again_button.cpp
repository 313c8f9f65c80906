#include "game/hud/play_again_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void PlayAgainButton::Pop(bool v) {
  if (!_button) {
    engine::Log::Error("PlayAgainButton " + name() + ": no button to pop");
    return;
  }
  // A pop still running would otherwise finish later and undo this one.
  pop_.Kill();
  engine::Ref<engine::Button> button = _button;
  pop_ = engine::DOScale(button->transform(), v ? 1.0f : 0.0f, settings.popDuration)
             .SetEase(settings.ease)
             .OnStart([button, v] {
               if (!button) return;
               button->interactable = v;
               if (v) button->gameObject()->SetActive(true);
             })
             .OnComplete([button, v] {
               if (button && !v) button->gameObject()->SetActive(false);
             });
}

void PlayAgainButton::ResetScene() {
  AudioManager::Play("button");
  if (!_frontFade) {
    engine::Log::Error("PlayAgainButton " + name() + ": no front fade to start the next day with");
    return;
  }
  _frontFade->AppearAndGame(false);
}

}  // namespace Vorozedo
