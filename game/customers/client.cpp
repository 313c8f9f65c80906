/*
 * Runs a customer's visit as a chain of tweens and flags. Enter resets the slot and hops the
 * customer in, Update then drains patience once a second, and Select, CloseBubble and AcceptOrder
 * move the order onto the shared paper. DeliverPizza judges the pizza, rates the visit and plays
 * the emojis, after which LeaveDelivered chooses between paying and simply going. The ways out
 * meet in LeaveForced, which frees the character, the paper and the slot once per visit. The
 * manager, paper, order bubble and delivery box are shared with other customers, so the flags
 * decide whether this one may touch them.
 */
#include "game/customers/client.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/ads_central.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_manager.h"
#include "game/customers/emoji.h"
#include "game/customers/order.h"
#include "game/customers/order_bubble.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/customers/satisfaction_manager.h"
#include "game/economy/money_spawner.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/pizza.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"
#include "shell/scale_idle_animation.h"

namespace Vorozedo {

using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

GameManager* Game() { return GameManager::Instance(); }

SatisfactionManager* Judge() {
  GameManager* game = Game();
  return game ? game->satisfactionManager.get() : nullptr;
}

// Gives null when a link on the way to the paper is missing, so callers test the result before
// using it.
Order* Paper() {
  GameManager* game = Game();
  return game && game->orderManager ? game->orderManager->order.get() : nullptr;
}

// Hops to a place local to the customer's slot, so that the counter may be lent elsewhere
// (the kitchen's ring) while a customer comes in.
Tween LocalJump(engine::Transform* t, Vector3 end, float force, int hops, float length) {
  // The tween can outlive the transform, so both callbacks hold a Ref and test it at every step
  // instead of keeping the raw pointer.
  engine::Ref<engine::Transform> target = t;
  return Tweens::Jump([target] { return target ? target->localPosition() : Vector3{}; },
                      [target](Vector3 v) {
                        if (target) target->SetLocalPosition(v);
                      },
                      end, force, hops, length)
      .SetTarget(t);
}

// All in seconds. kBellTime is the extra time the open order stays up when Select is called with
// the bell.
constexpr float kBubbleTime = 0.5f, kShrinkTime = 0.25f, kSinkTime = 0.25f;
constexpr float kAfterWalkIn = 0.25f, kBellTime = 0.5f;

}  // namespace

// Until Initialize starts the clock and the walk-in ends, the slot must neither lose patience nor
// take taps.
void Client::Awake() {
  _timerPaused = true;
  SetBodyColliderEnabled(false);
}

// ---- Coming in ----

void Client::Enter(bool tutorial) {
  // Must run before the rest: it picks the character whose idle, hop and timing values are read
  // below.
  Initialize(tutorial);
  if (!_character) {
    // An empty cast: nobody comes in, and the place is free again at once.
    engine::Log::Error("Client: no character to come in as");
    // Initialize has already set this to true. Putting it back makes LeaveForced ignore a visit
    // that never began.
    _popped = false;
    if (_manager) _manager->DespawnClient(this);
    return;
  }
  if (idleAnimation) {
    idleAnimation->Duration = _character->IdleDuration();
    idleAnimation->StartAnimation();
  }
  ClientManager* manager = _manager.get();
  if (!_customer || !manager) return;
  _customer->SetLocalPosition(manager->settings.startPosition);
  const auto& targets = manager->settings.targetPositions;
  // The second entry is the standing place; with fewer than two entries the customer hops to the
  // slot's own origin.
  const Vector3 target = targets.size() > 1 ? targets[1] : Vector3{};
  engine::Ref<Client> self = this;
  // Kept in a member so that LeaveForced can stop it: a customer sent away during the walk-in then
  // neither announces its arrival nor pops up its waiting bubble.
  _clientSequence = Tweens::Sequence()
                        .Append(EnterAnim(target))
                        .AppendCallback([self] {
                          if (self && self->_manager) self->_manager->OnClientEnter.Raise(self.get());
                        })
                        .AppendCallback([self] {
                          if (self) self->BubbleWaiting();
                        })
                        .SetTarget(this);
}

// Wipes what the slot's previous visit left behind. The order matters: the character comes first,
// since the picture and the order are both taken from it, and without one the method stops with
// the clock still untouched.
void Client::Initialize(bool tutorial) {
  timeOfAppearance = engine::Time::time();
  _tutorial = tutorial;
  _popped = true;
  _leaving = false;
  _attended = _shownBubble = _clickable = false;
  _numStars = 0;
  _priceAndSatisfaction = {};
  DecideCharacter();
  if (!_character) return;
  SetClientSprite(_character->TalkSprite());
  SetSortingOrders(kBodyOrder, kSlotOrder);
  SetOutline(false);
  DecidePizza();
  _satisfaction = 100;
  _lastTime = engine::Time::time();
  // Patience runs from here, so the walk-in already counts as waiting.
  _timerPaused = false;
}

void Client::DecideCharacter() {
  CharacterManager* cast = CharacterManager::Instance();
  // The result may be null, and the callers check _character before going on.
  _character = !cast ? nullptr : _tutorial ? cast->GetTutorialCharacter() : cast->GetValidCharacter();
}

void Client::DecidePizza() {
  // Qualified because the member function of the same name hides the free one. It dereferences
  // _character, so a character must have been chosen.
  const PizzaOrder order = Vorozedo::DecidePizza(*_character, _tutorial);
  _ingredientMask = order.mask;
  _ingredientCount = order.toppingCount;
}

Tween Client::EnterAnim(Vector3 target) {
  // At least one hop, which also keeps the step times below from dividing by zero.
  const int hops = std::max(1, _character->Jumps());
  const float length = _character->MovementLength();
  // The steps: one per hop, beside the walk-in and independent of it.
  Tween steps = Tweens::Sequence().SetTarget(this);
  // The sounds are spread evenly from the start of the walk: 3 hops over 0.9 seconds give steps at
  // 0, 0.3 and 0.6.
  for (int i = 0; i < hops; ++i)
    steps.InsertCallback(length * static_cast<float>(i) / static_cast<float>(hops), [] { AudioManager::Play("step"); });
  engine::Ref<Client> self = this;
  return Tweens::Sequence()
      .AppendCallback([] { AudioManager::Play("enter"); })
      .Append(LocalJump(_customer.get(), target, _character->JumpForce(), hops, length).SetEase(Ease::Linear))
      .AppendInterval(kAfterWalkIn)
      .OnComplete([self] {
        if (!self) return;
        // Taps count only once the customer has landed and the short pause is over; OnPointerClick
        // checks this flag as well as the collider being on.
        self->_clickable = true;
        self->SetBodyColliderEnabled(true);
      });
}

void Client::BubbleWaiting() {
  if (!_bubbleWaiting) return;
  engine::Transform* bubble = _bubbleWaiting->transform();
  // Starts flat so that the pop-up grows from nothing; z stays 1 throughout.
  bubble->SetLocalScale({0, 0, 1});
  engine::Ref<Client> self = this;
  _bubbleWaitingTween = engine::DOScale(bubble, Vector3{settings.bubbleScale.x, settings.bubbleScale.y, 1}, kBubbleTime)
                            .SetEase(Ease::OutBack)
                            .OnStart([self] {
                              if (self && self->_collWaiting) self->_collWaiting->SetEnabled(true);
                            });
}

// ---- Patience ----

void Client::Update() { PatienceTick(); }

// Waits out a full second between ticks. Nothing is lost in the tutorial, while the order bubble
// is open, or once DeliverPizza or LeaveForced has paused the timer.
void Client::PatienceTick() {
  if (_timerPaused || _tutorial || _shownBubble || !_character) return;
  const float now = engine::Time::time();
  if (now - _lastTime < 1) return;
  // Takes the current time rather than adding one second, so a late frame costs a single tick:
  // after a gap of 2.5 seconds one second's loss is taken, not two.
  _lastTime = now;
  const SatisfactionManager* judge = Judge();
  if (!judge) return;
  const float leaveUnattended = judge->PercentageToLeaveUnattended();
  float threshold = judge->PercentageToLeaveAttended();
  // Only an unattended customer loses satisfaction here. Once the order is taken the value stands
  // still, and it is just compared with the other threshold and shown.
  if (!_attended) {
    _satisfaction -= judge->PercentageLostUnattendedPerSecond();
    threshold = leaveUnattended;
  }
  if (_satisfaction <= threshold) {
    // Rated before leaving, because LeaveForced hands the character back to the cast.
    RatePizza(0);
    LeaveForced();
    return;
  }
  Order* paper = Paper();
  if (!_attended) {
    if (paper) paper->UpdateSatisfaction(*_character, _satisfaction, leaveUnattended);
  } else {
    if (paper) paper->UpdateSatisfaction(*_character, _satisfaction);
    UpdateSpriteWithSatisfaction(_satisfaction);
  }
}

// ---- Taking the order ----

void Client::OnPointerClick(const engine::PointerEvent&) {
  ClientManager* manager = _manager.get();
  const SatisfactionManager* judge = Judge();
  const GameManager* game = Game();
  // One order opens at a time: IsClientNull must hold, and AcceptOrder clears the active client
  // again when the order has reached the paper.
  if (_attended || !_clickable || !manager || !manager->IsClientNull() || !game) return;
  // No new order in the day's last seconds: it could not be served before closing.
  if (!judge || game->TimeLeft() <= judge->UnattendableSeconds()) return;
  manager->SetActiveClient(this);
}

// The _attended test makes a second call harmless. From here until AcceptOrder the customer takes
// no taps, and _shownBubble holds the patience clock.
void Client::Select(bool bell) {
  if (_attended) return;
  _clickable = false;
  _attended = true;
  _shownBubble = true;
  if (_collWaiting) _collWaiting->SetEnabled(false);
  SetBodyColliderEnabled(false);
  SetOutline(true);
  ShrinkWaitingBubble();

  GameManager* game = Game();
  OrderBubble* bubble = game && game->orderManager ? game->orderManager->orderBubble.get() : nullptr;
  if (bubble && _character) {
    bubble->SetUp(_ingredientMask, _ingredientCount, *_character);
    Tween sequence = Tweens::Sequence().Append(bubble->Appear(_ingredientMask));
    if (bell) sequence.AppendInterval(kBellTime);
    // CloseBubble returns an empty tween when there is nothing to close into, so it is tested
    // before being appended. AcceptOrder is the last step of the closing tween.
    if (Tween close = CloseBubble(); close.IsActive()) sequence.Append(close);
    sequence.SetTarget(this);
  } else {
    AcceptOrder();  // no bubble in this scene: the order goes straight onto the paper
  }
  if (_manager) _manager->SelectClient(_index);
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->PizzaProcessEvent("client", engine::Time::time() - timeOfAppearance);
}

// Builds the bubble's flight to the paper, ending in AcceptOrder. The result is empty when the
// game is not active or has no order bubble; without a paper the bubble flies to the origin.
Tween Client::CloseBubble() {
  GameManager* game = Game();
  if (!game || !game->IsGameActive() || !game->orderManager || !game->orderManager->orderBubble) return {};
  const Order* paper = Paper();
  const Vector3 to = paper ? paper->PaperPosition() : Vector3{};
  engine::Ref<Client> self = this;
  return Tweens::Sequence().Append(game->orderManager->orderBubble->Disappear(to)).AppendCallback([self] {
    if (self) self->AcceptOrder();
  });
}

void Client::AcceptOrder() {
  // The sequence built in Select is not the one LeaveForced kills, so this can still be called
  // after the customer has gone; LeaveForced has cleared _attended by then.
  if (!_attended) return;
  _canLeave = true;
  if (_manager) _manager->SetActiveClient(static_cast<Client*>(nullptr));
  // An active paper is left as it is, so an order already on it is not overwritten.
  if (Order* paper = Paper(); paper && !paper->IsActive()) paper->SetUpAndAccept(_ingredientMask);
  if (_character) SetClientSprite(_character->HappySprite());
  _shownBubble = false;
  // The body collider comes back on for the pizza box to be held over it, while _clickable stays
  // false so that a tap cannot open the order again.
  _clickable = false;
  SetBodyColliderEnabled(true);
  SetOutline(false);
}

// ---- Looks ----

void Client::MoveOrder(bool front) {
  if (front) {
    // Ends a punch still running before starting the next, so that two tweens never drive the same
    // scale.
    _punchScaleTween.Kill();
    if (_customer) _punchScaleTween = engine::DOPunchScale(_customer.get(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1);
    SetSortingOrders(kBodyOrderFront, kSlotOrderFront);
  } else {
    SetSortingOrders(kBodyOrder, kSlotOrder);
  }
}

void Client::SetSortingOrders(int body, int slot) {
  if (_clientSprite) _clientSprite->sortingOrder = body;
  if (_clientOutline) _clientOutline->sortingOrder = body;
  if (_bubbleWaiting) _bubbleWaiting->sortingOrder = slot;
}

void Client::UpdateSpriteWithSatisfaction(float s) {
  const CharacterManager* cast = CharacterManager::Instance();
  if (!cast || !_character) return;
  // The comparisons are strict, so a value on a threshold falls to the lower mood: with thresholds
  // of 70 and 40, 71 is happy, 70 is idle and 40 is angry.
  const engine::Sprite& picture = s > cast->PercentageToBeHappy()     ? _character->HappySprite()
                                  : s > cast->PercentageToBeNeutral() ? _character->IdleSprite()
                                                                      : _character->AngrySprite();
  // Patience calls this each second, so an unchanged picture skips the layout work in
  // SetClientSprite.
  if (_clientSprite && _clientSprite->sprite != picture) SetClientSprite(picture);
}

void Client::SetClientSprite(const engine::Sprite& picture) {
  if (_clientSprite) _clientSprite->sprite = picture;
  if (_bubbleWaiting) _bubbleWaiting->sortingOrder = kSlotOrder;
  // An empty picture has no size to lay out by, so the tap area, emojis and bubble keep their last
  // places.
  if (picture.empty()) return;
  // The body's tap area and the waiting bubble follow the picture: its drawn rectangle round
  // the pivot, and the bubble just over its top.
  const engine::Vector2 size = picture.WorldSize();
  // The picture stands on the customer's feet, whatever its pivot.
  if (_clientSprite)
    _clientSprite->transform()->SetLocalPosition({(picture.pivot.x - 0.5f) * size.x, picture.pivot.y * size.y, 0});
  if (_clientOutline)
    _clientOutline->transform()->SetLocalPosition(_clientSprite ? _clientSprite->transform()->localPosition()
                                                                : Vector3{});
  if (_collClient) {
    // With the default settings, a picture 2 wide and 3 high with its pivot at (0.25, 0) puts the
    // sprite at (-0.5, 0) and gives a tap area 1.5 by 3 with offset (0.5, 1.5). The offset undoes
    // the pivot, so the area is centred on the drawn picture. The waiting bubble lands at (0.5,
    // 3.1).
    _collClient->size = {size.x * settings.bodyTapWidth, size.y};
    _collClient->offset = {(0.5f - picture.pivot.x) * size.x, (0.5f - picture.pivot.y) * size.y};
  }
  if (_emojiRoot) _emojiRoot->SetLocalPosition({0, size.y, 0});
  if (_bubbleWaiting) {
    _bubbleWaiting->transform()->SetLocalPosition({settings.bubbleOffset.x, size.y + settings.bubbleOffset.y, 0});
  }
}

void Client::SetBodyColliderEnabled(bool on) {
  if (_collClient) _collClient->SetEnabled(on);
}

void Client::SetOutline(bool shown) {
  if (_clientOutline) _clientOutline->SetEnabled(shown);
}

void Client::ShrinkWaitingBubble() {
  if (!_bubbleWaiting) return;
  // The pop-up may still be running and would pull the scale back up.
  _bubbleWaitingTween.Kill();
  engine::Transform* bubble = _bubbleWaiting->transform();
  // A bubble that never appeared, or is already gone, needs no tween.
  if (bubble->localScale().x == 0 && bubble->localScale().y == 0) return;
  _bubbleWaitingTween = engine::DOScale(bubble, Vector3{0, 0, 1}, kShrinkTime).SetEase(Ease::InBack);
}

Vector3 Client::PizzaBoxTarget() const {
  return _clientSprite ? _clientSprite->transform()->position() : transform()->position();
}

// ---- The box ----

void Client::BoxEnter() {
  GameManager* game = Game();
  DeliverBox* box = game ? game->DeliveryBox.get() : nullptr;
  // Only a customer whose order has been taken can be the box's target.
  if (!box || !box->IsHolding() || !_attended) return;
  box->_client = this;
  SetOutline(true);
  MoveOrder(true);
}

void Client::BoxExit() {
  GameManager* game = Game();
  DeliverBox* box = game ? game->DeliveryBox.get() : nullptr;
  if (!box || !box->IsHolding()) return;
  // The pointer may already have entered a neighbour, which then owns the box's target; only this
  // customer's own claim is withdrawn.
  if (box->_client.get() == this) box->_client = nullptr;
  SetOutline(false);
  MoveOrder(false);
}

void Client::OnPointerEnter(const engine::PointerEvent&) { BoxEnter(); }

void Client::OnPointerExit(const engine::PointerEvent&) { BoxExit(); }

// ---- Judging and paying ----

void Client::DeliverPizza(Pizza* p) {
  if (!p || !_character) return;
  // Stops patience for good on this visit, so the customer cannot walk off in anger during the
  // emojis or while waiting for room to pay. It also turns AwaitingPizza false.
  _timerPaused = true;
  // The box is gone from under the finger before the pointer leaves the customer: the
  // highlight goes with the hand-over.
  SetOutline(false);
  // The remaining patience goes into the judgement. Without a judge, the empty result set by
  // Initialize stands.
  if (SatisfactionManager* judge = Judge())
    _priceAndSatisfaction =
        judge->GetPizzaPriceAndSatisfaction(_satisfaction, _ingredientMask, _ingredientCount, DeliveredPizza::Of(*p));
  RatePizza(_priceAndSatisfaction.satisfaction);
  UpdateSpriteWithSatisfaction(_priceAndSatisfaction.satisfaction);
  if (GameManager* game = Game()) game->FinishPizza();
  LeaveDelivered();
  if (ProgressManager* progress = ProgressManager::Instance()) progress->TotalPizzas += 1;
}

// Turns a percentage into stars and records them with both the character and the reviews. Without
// a cast the visit gets one star.
void Client::RatePizza(float satisfactionPerc) {
  const CharacterManager* cast = CharacterManager::Instance();
  _numStars = cast ? cast->StarsFor(satisfactionPerc) : 1;
  if (!_character) return;
  _character->AddRate(_numStars);
  if (PopReviewsSpawner* reviews = engine::Engine::Get().FindObjectOfType<PopReviewsSpawner>(true))
    reviews->SaveReview(_character, _numStars);
}

// Needs _numStars, so RatePizza has to run first. The emojis overlap: with the default delay of
// 0.15 they start at 0, 0.15 and 0.3 seconds, and a missing one leaves its gap in the timing.
Tween Client::FeedbackEmojisSequence() {
  Tween sequence = Tweens::Sequence().SetTarget(this);
  for (size_t i = 0; i < _emojis.size(); ++i) {
    Emoji* emoji = _emojis[i].get();
    if (!emoji) continue;
    emoji->transform()->SetLocalPosition(
        {engine::Random::Range(settings.emojiPosRange.x, settings.emojiPosRange.y), 0, 0});
    emoji->SetUp(_numStars);
    sequence.Insert(static_cast<float>(i) * settings.delayBetweenEmojis, emoji->Anim());
  }
  return sequence;
}

void Client::LeaveDelivered() {
  engine::Ref<Client> self = this;
  _clientSequence = FeedbackEmojisSequence().AppendCallback([self] {
    if (!self) return;
    const PizzaJudgement& paid = self->_priceAndSatisfaction;
    // Read when the emojis have finished, not when the sequence is built. Both amounts must be
    // positive for the paying way out.
    if (paid.price > 0 && paid.tip > 0) {
      self->PayAndLeave();
    } else {
      self->LeaveForced();
    }
  });
}

void Client::PayAndLeave() {
  GameManager* game = Game();
  MoneySpawner* spawner = game ? game->moneySpawner.get() : nullptr;
  // Dropped first on every attempt, so that repeated retries leave at most one subscription from
  // this customer.
  if (spawner) spawner->OnMoneyTaken.Unsubscribe(this, &Client::RetryPay);
  const float price = _priceAndSatisfaction.price, tip = _priceAndSatisfaction.tip;
  if (spawner && !spawner->FitsMoney(price)) {
    // No room on the counter: the customer waits until the player takes some money.
    spawner->OnMoneyTaken.Subscribe(this, &Client::RetryPay);
    return;
  }
  // The amounts are copied into the callback, so what is paid does not depend on the member
  // changing later.
  engine::Ref<Client> self = this;
  _clientSequence = Tweens::Sequence()
                        .AppendCallback([price, tip] {
                          if (GameManager* g = GameManager::Instance()) g->AddAndSpawnMoney(price, tip);
                        })
                        .AppendInterval(settings.leaveDeliveredTimeInterval)
                        .AppendCallback([self] {
                          if (self) self->LeaveForced();
                        })
                        .SetTarget(this);
}

void Client::RetryPay(float) { PayAndLeave(); }

// ---- Leaving ----

void Client::LeaveForced() {
  // The guard lets one call through per visit: _leaving covers the time from here on, _popped the
  // time after the sinking starts, and Initialize resets both.
  if (!_popped || _leaving) return;
  _leaving = true;
  _clientSequence.Kill();
  GameManager* game = Game();
  // A customer sent away while waiting for room on the counter must not pay later, when the slot
  // may hold someone else.
  if (game && game->moneySpawner) game->moneySpawner->OnMoneyTaken.Unsubscribe(this, &Client::RetryPay);
  if (CharacterManager* cast = CharacterManager::Instance(); cast && _character) cast->FreeCharacter(_character);
  // Saved now because _attended is cleared below, while the paper and the waiting order still
  // depend on it.
  const bool wasServed = _attended;
  // Only a taken order can be on the paper: a customer leaving before it was tapped leaves the
  // paper to the order being made, whose dough button comes only with the paper.
  if (Order* paper = Paper(); paper && wasServed) paper->CompleteOrder();
  if (game && game->DeliveryBox && game->DeliveryBox->_client.get() == this) game->DeliveryBox->_client = nullptr;

  _attended = _shownBubble = _clickable = false;
  SetBodyColliderEnabled(false);
  if (_collWaiting) _collWaiting->SetEnabled(false);
  SetOutline(false);
  _timerPaused = true;
  ShrinkWaitingBubble();
  // Comes after the paper is completed and this customer's flags are cleared, so the next order
  // finds both free.
  if (wasServed && game && game->clientManager) game->clientManager->OfferWaitingOrder();

  if (!_customer) return;
  engine::Ref<Client> self = this;
  engine::DOLocalMoveY(_customer.get(), settings.hiddenY, kSinkTime)
      .SetEase(Ease::InBack)
      .OnStart([self] {
        if (self) self->_popped = false;
      })
      .OnComplete([self] {
        if (!self) return;
        if (self->_tutorial)
          if (GameManager* g = GameManager::Instance()) g->StartClientSpawn();
        if (self->idleAnimation) self->idleAnimation->StopAnimation();
        // The slot is handed back only when the customer is out of sight.
        if (self->_manager) self->_manager->ClientLeaves(self->_index);
        if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowInterstitial(false);
      });
}

// Leaving without a pizza counts as zero satisfaction, and is rated before LeaveForced frees the
// character.
void Client::LeaveUndelivered() {
  RatePizza(0);
  LeaveForced();
}

}  // namespace Vorozedo
