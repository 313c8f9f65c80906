/*
 * Plays the advertising customer's short visit: Enter hops it in, changes its picture to the
 * talking one and calls Select, which opens the pop-up. LeaveForced sinks it and switches the
 * object off until the next Enter. The entered_ flag ties the two together, so that leaving does
 * nothing unless a walk-in has begun.
 */
#include "game/customers/client_ad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/client_manager.h"
#include "shell/audio_manager.h"
#include "shell/scale_idle_animation.h"

namespace Vorozedo {

using engine::Tweens;

namespace {
// In seconds. The first two run back to back, giving half a second between the talking picture and
// the offer.
constexpr float kAfterHop = 0.25f, kSelectDelay = 0.25f, kSinkTime = 0.25f;
}  // namespace

void ClientAd::Awake() {
  SetClientSprite(happySprite);
  if (_idleAnimation) _idleAnimation->Duration = settings.idleDuration;
}

void ClientAd::Enter() {
  // With nowhere to hop, the offer opens at once and entered_ stays false, so a later LeaveForced
  // has nothing to undo.
  if (!_customer || !_manager || _manager->settings.targetPositions.empty()) {
    Select();
    return;
  }
  const ClientManager::Settings& roster = _manager->settings;
  // The middle by whole-number division: index 1 of 3 places, index 2 of 4. The check above keeps
  // the list from being empty.
  const engine::Vector3 target = roster.targetPositions[roster.targetPositions.size() / 2];
  gameObject()->SetActive(true);
  entered_ = true;
  AudioManager::Play("enter");
  if (_idleAnimation) _idleAnimation->StartAnimation();
  _customer->SetLocalPosition(roster.startPosition);
  SetClientSprite(happySprite);

  const int hops = std::max(1, settings.jumps);
  engine::Tween steps = Tweens::Sequence().SetTarget(this);
  // With the default 3 hops in 0.9 seconds the steps sound at 0, 0.3 and 0.6.
  for (int i = 0; i < hops; ++i)
    steps.InsertCallback(settings.movementLength * static_cast<float>(i) / static_cast<float>(hops),
                         [] { AudioManager::Play("step"); });
  engine::Ref<ClientAd> self = this;
  engine::Ref<engine::Transform> body = _customer;
  Tweens::Sequence()
      .Append(Tweens::Jump([body] { return body ? body->localPosition() : engine::Vector3{}; },
                           [body](engine::Vector3 v) {
                             if (body) body->SetLocalPosition(v);
                           },
                           target, settings.jumpForce, hops, settings.movementLength)
                  .SetEase(engine::Ease::Linear))
      .AppendCallback([self] {
        if (self) self->SetClientSprite(self->talkSprite);
      })
      .AppendInterval(kAfterHop)
      .AppendInterval(kSelectDelay)
      .AppendCallback([self] {
        if (self) self->Select();
      })
      .SetTarget(this);
}

void ClientAd::Select() {
  if (_popUp) _popUp->PopIn();
}

void ClientAd::LeaveForced() {
  if (!entered_ || !_customer) return;
  // Cleared before the sinking starts, so a second call cannot begin another tween.
  entered_ = false;
  engine::Ref<ClientAd> self = this;
  engine::DOLocalMoveY(_customer.get(), settings.hiddenY, kSinkTime)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (!self) return;
        if (self->_idleAnimation) self->_idleAnimation->StopAnimation();
        self->gameObject()->SetActive(false);
      })
      .SetTarget(this);
}

void ClientAd::SetClientSprite(const engine::Sprite& s) {
  if (_clientSprite) _clientSprite->sprite = s;
}

}  // namespace Vorozedo
