#include "shell/policy_popup.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/pop_up_stack.h"

bool PolicyPopup::Pending() { return engine::PlayerPrefs::GetInt(PP_policy, 0) == 0; }

void PolicyPopup::Start() {
  if (!_panel || !_backgroundCanvasGroup) {
    engine::Log::Error("PolicyPopup " + name() + ": needs its panel and its background");
    return;
  }
  if (!Pending()) {
    engine::Destroy(gameObject());
    return;
  }
  _backgroundCanvasGroup->alpha = 0;
  _panel->SetLocalScale({0, 0, 1});
  gameObject()->SetActive(true);
  ShowPolicy();
}

void PolicyPopup::OnDestroy() { PopUpStack::Closed(this); }

void PolicyPopup::ShowPolicy() {
  // Only its own button closes it: the stack's back key passes it by.
  PopUpStack::Opened(this, nullptr);
  SetPopUpTouchable(_backgroundCanvasGroup, true);
  engine::DOFade(_backgroundCanvasGroup.get(), 1, kFadeDuration);
  engine::DOScale(_panel.get(), 1.0f, kGrowDuration).SetEase(engine::Ease::OutBack).SetDelay(kGrowDelay);
}

void PolicyPopup::HidePolicy() {
  engine::PlayerPrefs::SetInt(PP_policy, 1);
  engine::DOKill(_panel.get());
  engine::DOKill(_backgroundCanvasGroup.get());
  engine::Ref<PolicyPopup> self = this;
  engine::DOScale(_panel.get(), 0.0f, kShrinkDuration).SetEase(engine::Ease::InBack);
  // The fade is the longer of the two: when it ends both are done.
  engine::DOFade(_backgroundCanvasGroup.get(), 0, kFadeDuration).OnComplete([self] {
    if (!self) return;
    SetPopUpTouchable(self->_backgroundCanvasGroup, false);
    engine::Destroy(self->gameObject());
  });
}
