/*
 * Slides the offer's bubble in over a dimmed background, and out again, taking clicks only while
 * it is open and at rest. PopIn and PopOut each build one tween sequence whose last callback
 * settles the state. The flags shown_ and closing_ turn away repeated calls, and shown_ stays true
 * until the way out is finished. That last step also starts the customer spawning, so the day
 * waits for the offer to close.
 */
#include "game/customers/client_ad_pop_up.h"

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ads_central.h"
#include "game/core/game_manager.h"
#include "game/customers/client_ad.h"
#include "game/customers/client_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Tweens;

void ClientAdPopUp::Awake() { SetClickable(false); }

void ClientAdPopUp::SetClickable(bool on) {
  clickable_ = on;
  // Both flags change together: without blocksRaycasts, a touch passes through the group to what
  // lies behind it.
  if (_group) _group->interactable = _group->blocksRaycasts = on;
}

void ClientAdPopUp::PopIn() {
  if (shown_) return;
  shown_ = true;
  closing_ = false;
  gameObject()->SetActive(true);
  SetClickable(false);
  // The callback may run after the component has gone, so it holds a Ref and checks it before use.
  engine::Ref<ClientAdPopUp> self = this;
  engine::Tween in = Tweens::Sequence().SetTarget(this);
  if (_bg) {
    _bg->color.a = 0;
    in.Insert(0, engine::DOFade(_bg.get(), settings.bgActiveAlpha, settings.bgFadeDuration));
  }
  if (_bubble) {
    _bubble->SetAnchoredPosition({_bubble->anchoredPosition().x, settings.bubbleOutScreenY});
    in.Insert(0, engine::DOAnchorPosY(_bubble.get(), settings.bubbleInScreenY, settings.bubbleMovementDuration)
                     .SetEase(settings.bubbleMovementEase));
  }
  // Appended after both inserted tweens, so it waits for the longer one: with the built-in 0.3 s
  // fade and 0.4 s slide, clicks are taken after 0.4 s.
  in.AppendCallback([self] {
    if (self) self->SetClickable(true);
  });
}

void ClientAdPopUp::PopOut() {
  if (!shown_ || closing_) return;
  closing_ = true;
  SetClickable(false);
  engine::Ref<ClientAdPopUp> self = this;
  engine::Tween out = Tweens::Sequence().SetTarget(this);
  if (_bg) out.Insert(0, engine::DOFade(_bg.get(), 0, settings.bgFadeDuration));
  if (_bubble)
    out.Insert(0, engine::DOAnchorPosY(_bubble.get(), settings.bubbleOutScreenY, settings.bubbleMovementDuration)
                      .SetEase(settings.bubbleMovementEase));
  out.AppendCallback([self] {
    if (!self) return;
    // Cleared only here, so a PopIn during the closing slide is ignored.
    self->shown_ = self->closing_ = false;
    self->gameObject()->SetActive(false);
    if (GameManager* game = GameManager::Instance()) game->StartClientSpawn();
  });
}

void ClientAdPopUp::RewardAdButton() {
  AudioManager::Play("button");
  // The offer stays open and clickable until the ad pays out, so an ad closed early may be
  // tried again or declined.
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowRewarded(MyRewards::clientAd);
  if (_clientAd) _clientAd->LeaveForced();
}

void ClientAdPopUp::NoThanksButton() {
  AudioManager::Play("button");
  PopOut();
  if (_clientAd) _clientAd->LeaveForced();
}

// The reward is set before PopOut, so it already counts when the closing offer starts the
// customers.
void ClientAdPopUp::Reward() {
  AudioManager::Play("cash");
  if (GameManager* game = GameManager::Instance())
    if (game->clientManager) game->clientManager->SetHasCliendAdReward(true);
  PopOut();
}

}  // namespace Vorozedo
