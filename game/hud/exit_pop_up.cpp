#include "game/hud/exit_pop_up.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/customers/client_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void ExitPopUp::Awake() {
  if (!_exitGroup || !_exitPanel || !_bg) {
    engine::Log::Error("ExitPopUp " + name() + ": needs its buttons' group, its panel and its background");
    _clickable = false;
    return;
  }
  _exitPanel->SetAnchoredPosition({_exitPanel->anchoredPosition().x, kHiddenY});
  _bg->color.a = 0;
  _bg->raycastTarget = false;
  SetButtonsActive(false);
  _exitGroup->gameObject()->SetActive(false);
}

void ExitPopUp::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Back) || !_clickable) return;
  if (optionsWereShown_ || (_options && _options->IsShown())) return;
  if (GameManager* game = GameManager::Instance(); game && game->closing()) return;
  ShowExit();
}

void ExitPopUp::LateUpdate() { optionsWereShown_ = _options && _options->IsShown(); }

void ExitPopUp::SetButtonsActive(bool active) {
  _exitGroup->interactable = active;
  _exitGroup->blocksRaycasts = active;
}

void ExitPopUp::ChooseMessage() {
  if (!_message) return;
  GameManager* game = GameManager::Instance();
  const bool waiting = game && game->clientManager && game->clientManager->IsClientActive();
  _message->textCode = waiting ? kHungryText : kNoCustomersText;
  _message->CheckAndChangeText();
}

void ExitPopUp::ShowExit() {
  if (!_clickable) return;
  _clickable = false;
  engine::Ref<ExitPopUp> self = this;
  // A background fade still waiting from the last close must not undo this open.
  engine::DOKill(_bg.get());
  if (_exitShown) {
    engine::DOAnchorPosY(_exitPanel, kHiddenY, kSlideDuration)
        .SetEase(engine::Ease::InBack)
        .OnStart([self] {
          if (self) self->SetButtonsActive(false);
        })
        .OnComplete([self] {
          if (!self) return;
          self->_clickable = true;
          self->_exitGroup->gameObject()->SetActive(false);
        });
    engine::DOFade(_bg.get(), 0, kBgFadeDuration).SetDelay(kSlideDuration).OnComplete([self] {
      if (self) self->_bg->raycastTarget = false;
    });
  } else {
    ChooseMessage();
    engine::DOAnchorPosY(_exitPanel, _targetY, kSlideDuration)
        .SetEase(engine::Ease::OutBack)
        .OnStart([self] {
          if (self) self->_exitGroup->gameObject()->SetActive(true);
        })
        .OnComplete([self] {
          if (!self) return;
          self->SetButtonsActive(true);
          self->_clickable = true;
        });
    engine::DOFade(_bg.get(), kBgAlpha, kBgFadeDuration).OnComplete([self] {
      if (self) self->_bg->raycastTarget = true;
    });
  }
  _exitShown = !_exitShown;
}

void ExitPopUp::Menu() {
  if (GameManager* game = GameManager::Instance()) game->PlayerLeavesEvent();
  if (_fade) {
    _fade->AppearAndMenu();
  } else {
    engine::Log::Error("ExitPopUp " + name() + ": no front fade to leave with");
  }
  ShowExit();
}

void ExitPopUp::BtnSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("button");
}

}  // namespace Vorozedo
