#include "game/pizza/deliver_box.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/customers/client.h"
#include "game/kitchen/screen_manager.h"
#include "game/pizza/pizza.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Vector3;

void DeliverBox::Awake() { SetColliders(false); }

void DeliverBox::SetColliders(bool on) {
  for (const auto& c : _colls)
    if (c) c->SetEnabled(on);
}

Vector3 DeliverBox::ScaleAtHeight(float y) const {
  const Settings& s = settings;
  const float a = (y - s.fullSizeHeight) * s.shrinkPerUnit;
  const float xy = 1 - s.flatten * a;
  if (xy < s.minScale) return {s.minScale, s.minScale, 1};
  return {xy, xy, 1 - a};
}

void DeliverBox::Update() {
  if (_holding) {
    transform()->SetPosition({pointerWorld_.x + _offsetHold.x, pointerWorld_.y + _offsetHold.y, _offsetHold.z});
  }
  transform()->SetLocalScale(ScaleAtHeight(transform()->position().y));
}

void DeliverBox::InsertPizza(Pizza* pizza) {
  if (!pizza) return;
  if (_tapaRenderer) _tapaRenderer->sortingLayerName = kLidLayer;
  _pizza = pizza;
  pizza->Box = this;
  pizza->transform()->SetParent(transform(), true);
}

void DeliverBox::CloseBox() {
  if (closed_) return;
  closed_ = true;
  SetColliders(true);
  if (_anim) _anim->SetTrigger("Close");
  Invoke(kDraggableDelay, [this] {
    _draggable = true;
    if (_anim) _anim->SetEnabled(false);
    if (_pizza) _pizza->OnBox.Raise(_pizza.get());
  });
}

bool DeliverBox::ScreensLocked() const {
  const GameManager* game = GameManager::Instance();
  return game && game->screenManager && game->screenManager->Locked;
}

// ---- Dragging ----

void DeliverBox::OnPointerDown(const engine::PointerEvent& e) {
  if (!_draggable || _reseting || _holding || ScreensLocked()) return;
  SetColliders(false);
  _lastPos = transform()->position();
  _holding = true;
  if (_tapaRenderer) _tapaRenderer->sprite = _closed;
  if (_pizza) _pizza->gameObject()->SetActive(false);
  pointerWorld_ = e.worldPosition;
  _offsetHold = {_lastPos.x - e.worldPosition.x, _lastPos.y - e.worldPosition.y, _lastPos.z};
}

void DeliverBox::OnDrag(const engine::PointerEvent& e) {
  if (_holding) pointerWorld_ = e.worldPosition;
}

void DeliverBox::OnPointerUp(const engine::PointerEvent&) {
  if (!_holding) return;
  SetColliders(true);
  _holding = false;
  if (Client* client = _client.get(); client && client->Attended()) {
    Deliver(client);
  } else {
    SlideBack();
  }
}

void DeliverBox::Deliver(Client* client) {
  delivered_ = true;
  _draggable = false;
  SetColliders(false);
  if (_pizza)
    if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
      analytics->PizzaProcessEvent("deliver", engine::Time::time() - _pizza->SpawnTimeStamp);
  if (GameManager* game = GameManager::Instance(); game && game->DeliveryBox.get() == this) game->DeliveryBox = nullptr;
  const Vector3 target = client->PizzaBoxTarget();
  client->DeliverPizza(_pizza.get());
  AudioManager::Play("comer");
  engine::DOKill(transform(), false);
  engine::DOMove(transform(), target, kDeliverFlyTime).OnComplete([this] {
    for (const auto& r : _boxRends)
      if (r) engine::DOFade(r.get(), 0, kDeliverFadeTime);
    engine::Destroy(gameObject(), kDeliverDestroyDelay);
  });
}

void DeliverBox::SlideBack() {
  if (_tapaRenderer) _tapaRenderer->sprite = _halfOpen;
  if (_pizza) _pizza->gameObject()->SetActive(true);
  _reseting = true;
  engine::DOKill(transform(), false);
  engine::DOMove(transform(), _lastPos, settings.slideBackTime).SetEase(engine::Ease::InQuart).OnComplete([this] {
    _reseting = false;
  });
}

}  // namespace Vorozedo
