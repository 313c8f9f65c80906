#include "shell/confirm_pop_up.h"

#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/pop_up_stack.h"

void ConfirmPopUp::Awake() {
  if (!_canvasGroup) {
    engine::Log::Error("Confirmation pop-up " + name() + ": needs its group");
    return;
  }
  _canvasGroup->alpha = 0;
  SetPopUpTouchable(_canvasGroup, false);
}

void ConfirmPopUp::Update() {
  if (_shown && PopUpStack::TakeBack(this)) Show(false);
}

void ConfirmPopUp::OnDestroy() { PopUpStack::Closed(this); }

void ConfirmPopUp::Show(bool goIn) {
  if (!_canvasGroup || goIn == _shown) return;
  _shown = goIn;
  engine::Ref<ConfirmPopUp> self = this;
  engine::DOKill(_canvasGroup.get());
  if (goIn) {
    PopUpStack::Opened(this, [self] {
      if (self) self->Show(false);
    });
    engine::DOFade(_canvasGroup.get(), 1, kFadeDuration).OnComplete([self] {
      if (self) SetPopUpTouchable(self->_canvasGroup, true);
    });
  } else {
    PopUpStack::Closed(this);
    SetPopUpTouchable(_canvasGroup, false);
    engine::DOFade(_canvasGroup.get(), 0, kFadeDuration);
  }
}
