#include "shell/pop_up_rate.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/pop_up_stack.h"
#include "shell/rate_nativo.h"

void PopUpRate::Awake() {
  if (!HasPanel()) return;
  _panel->SetAnchoredPosition({0, kHiddenY});
  _background->color.a = 0;
  _background->raycastTarget = false;
  SetPopUpTouchable(_canvasGroup, false);
  _canvasGroup->gameObject()->SetActive(false);
}

void PopUpRate::Update() {
  if (shown && PopUpStack::TakeBack(this)) RateShow(false);
}

void PopUpRate::OnDestroy() { PopUpStack::Closed(this); }

void PopUpRate::RateShow(bool goIn) {
  engine::Log::Info(goIn ? "Rating prompt shown" : "Rating prompt closed");
  if (goIn) {
    engine::Ref<PopUpRate> self = this;
    PopUpStack::Opened(this, [self] {
      if (self) self->RateShow(false);
    });
  } else {
    PopUpStack::Closed(this);
  }
  if (!HasPanel()) {
    shown = goIn;
    return;
  }
  engine::Ref<PopUpRate> self = this;
  engine::DOKill(_background.get());
  engine::DOKill(_panel.get());
  if (goIn) {
    shown = true;
    engine::DOFade(_background.get(), kBgAlpha, kMoveDuration);
    engine::DOAnchorPos(_panel, {0, 0}, kMoveDuration).SetDelay(kMoveDuration).OnComplete([self] {
      if (self) SetPopUpTouchable(self->_canvasGroup, true);
    });
    // The cover takes taps at once, so nothing under it is pressed while the panel rises.
    _background->raycastTarget = true;
    _canvasGroup->gameObject()->SetActive(true);
    return;
  }
  engine::DOFade(_background.get(), 0, kMoveDuration);
  SetPopUpTouchable(_canvasGroup, false);
  engine::DOAnchorPos(_panel, {0, kHiddenY}, kMoveDuration).OnComplete([self] {
    if (!self) return;
    self->_canvasGroup->gameObject()->SetActive(false);
    self->_background->raycastTarget = false;
    self->shown = false;
  });
}

void PopUpRate::Rate() {
  engine::PlayerPrefs::SetInt(kRatedKey, 1);
  if (RateNativo* rate = RateNativo::Instance()) rate->Rate();
}

void PopUpRate::DontAskAgain() { engine::PlayerPrefs::SetInt(kRatedKey, 1); }
