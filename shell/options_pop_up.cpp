#include "shell/options_pop_up.h"

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/pop_up_stack.h"
#include "shell/rate_nativo.h"

void OptionsPopUp::Awake() {
  if (!HasPanel()) return;
  _optionsPanel->SetAnchoredPosition({_optionsPanel->anchoredPosition().x, kHiddenY});
  _bg->color.a = 0;
  _bg->raycastTarget = false;
  SetPopUpTouchable(_optionsGroup, false);
  _optionsGroup->gameObject()->SetActive(false);
}

void OptionsPopUp::Update() {
  if (_optionsShown && PopUpStack::TakeBack(this)) ShowOptions();
}

void OptionsPopUp::OnDestroy() { PopUpStack::Closed(this); }

void OptionsPopUp::SetShown(bool shown) {
  _optionsShown = shown;
  if (shown) {
    engine::Ref<OptionsPopUp> self = this;
    PopUpStack::Opened(this, [self] {
      if (self) self->Occult();
    });
  } else {
    PopUpStack::Closed(this);
  }
}

void OptionsPopUp::ShowOptions() {
  if (!_clickable) return;
  if (!HasPanel()) {
    SetShown(!_optionsShown);
    return;
  }
  _clickable = false;
  engine::Ref<OptionsPopUp> self = this;
  engine::DOKill(_bg.get());
  if (_optionsShown) {
    SlideOut(true);
  } else {
    engine::DOAnchorPosY(_optionsPanel, _targetY, kSlideDuration)
        .SetEase(engine::Ease::OutBack)
        .OnStart([self] {
          if (self) self->_optionsGroup->gameObject()->SetActive(true);
        })
        .OnComplete([self] {
          if (!self) return;
          SetPopUpTouchable(self->_optionsGroup, true);
          self->_bg->raycastTarget = true;
          self->_clickable = true;
        });
    engine::DOFade(_bg.get(), kBgAlpha, kBgFadeDuration);
  }
  SetShown(!_optionsShown);
}

void OptionsPopUp::Occult() {
  if (!_optionsShown) return;
  if (HasPanel()) {
    engine::DOKill(_optionsPanel.get());
    engine::DOKill(_bg.get());
    SlideOut(false);
  }
  SetShown(false);
}

// The panel drops out of view and the cover fades after it; a close by the button also hides
// the panel's object at the end.
void OptionsPopUp::SlideOut(bool hideAtEnd) {
  engine::Ref<OptionsPopUp> self = this;
  engine::DOAnchorPosY(_optionsPanel, kHiddenY, kSlideDuration)
      .SetEase(engine::Ease::InBack)
      .OnStart([self] {
        if (self) SetPopUpTouchable(self->_optionsGroup, false);
      })
      .OnComplete([self, hideAtEnd] {
        if (!self) return;
        self->_clickable = true;
        if (hideAtEnd) self->_optionsGroup->gameObject()->SetActive(false);
      });
  engine::DOFade(_bg.get(), 0, kBgFadeDuration).SetDelay(kSlideDuration).OnStart([self] {
    if (self) self->_bg->raycastTarget = false;
  });
}

void OptionsManager::Rate() {
  engine::PlayerPrefs::SetInt("Rated", 1);
  if (RateNativo* rate = RateNativo::Instance()) rate->Rate();
}

void OptionsManager::MoreGameGeneric() { OpenOutsidePage(links.developerPage); }

void OptionsManager::SocialMedia(int index) {
  if (index < 0 || index >= static_cast<int>(links.socialPages.size())) return;
  OpenOutsidePage(links.socialPages[static_cast<size_t>(index)]);
}
