// One customer place at the counter and the customer standing in it: it takes a character and
// an order, hops in, waits with a small bubble over its head losing patience, opens its order
// when tapped, takes the boxed pizza, judges it, rates the visit, pays and leaves.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/input/i_pointer_enter_handler.h"
#include "engine/input/i_pointer_exit_handler.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"
#include "game/customers/order.h"
#include "game/customers/order_decision.h"
#include "game/customers/satisfaction_manager.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine
class ScaleIdleAnimation;

namespace Vorozedo {

class CharacterData;
class ClientManager;
class Emoji;
class Pizza;

class Client : public engine::Component,
               public engine::IPointerClickHandler,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler {
 public:
  // Body and outline sorting orders, and the slot's own sprite's (the waiting bubble), at the
  // back and in front.
  static constexpr int kBodyOrder = 15, kBodyOrderFront = 16;
  static constexpr int kSlotOrder = 200, kSlotOrderFront = 201;

  // The designer's values (content/data/clients.json, read by clients_data); the only defaults.
  struct Settings {
    // Local height the customer sinks to when it leaves.
    float hiddenY = -2;
    // Seconds between paying and leaving.
    float leaveDeliveredTimeInterval = 1;
    // Stagger between the feedback emojis, and the range of an emoji's random local x.
    float delayBetweenEmojis = 0.15f;
    engine::Vector2 emojiPosRange{-1, 1};
    // The waiting bubble's popped-up scale.
    engine::Vector2 bubbleScale{1, 1};
    // The share of the body picture's width that takes taps and boxes (its arms reach wider).
    float bodyTapWidth = 0.75f;
    // The outline's size for a body picture of size 1.
    float outlineScale = 1.2f;
    // Where the waiting bubble's bottom-left corner sits from the top of the customer's picture.
    engine::Vector2 bubbleOffset{0.5f, 0.1f};

    bool operator==(const Settings&) const = default;
  } settings;

  // Scene data, set by the builder.
  int _index = 0;
  // What hops in, breathes and sinks: the body, its outline and the waiting bubble ride on it.
  engine::Ref<engine::Transform> _customer;
  engine::Ref<engine::SpriteRenderer> _clientSprite;
  // The highlight behind the body: a glow sized to the body's picture.
  engine::Ref<engine::SpriteRenderer> _clientOutline;
  engine::Ref<engine::BoxCollider2D> _collClient;
  engine::Ref<engine::SpriteRenderer> _bubbleWaiting;
  engine::Ref<engine::BoxCollider2D> _collWaiting;
  engine::Ref<ScaleIdleAnimation> idleAnimation;
  std::vector<engine::Ref<Emoji>> _emojis;
  // Where the emojis rise from: kept over the customer's head.
  engine::Ref<engine::Transform> _emojiRoot;
  engine::Ref<ClientManager> _manager;

  void Awake() override;
  void Update() override;

  // How a customer the roster has chosen comes in (a scripted or a random interaction's).
  struct Visit {
    CharacterData* character = nullptr;
    // The scripted order; without one it is drawn from the character's taste.
    std::optional<PizzaOrder> order;
    // The order shows "?" for each ingredient; the customer is a silhouette until it pays.
    bool hiddenIngredients = false;
    bool silhouette = false;
    // It is in a scene: it takes no taps and loses no patience until Release.
    bool inScene = false;
    // It only comes along to talk, and leaves when the scene is over.
    bool companion = false;
  };

  // A customer comes in (the roster switched this slot on).
  void Enter(bool tutorial = false);
  void Enter(const Visit& visit);
  // The scene is over: a companion leaves, the one who orders waits for a tap.
  void Release();
  void Initialize(bool tutorial);
  void DecideCharacter();
  void DecidePizza();
  // The walk-in to TARGET, local to the slot.
  engine::Tween EnterAnim(engine::Vector3 target);
  void BubbleWaiting();

  // Opens the order: the order bubble appears and then closes into the order paper.
  void Select(bool bell = false);
  engine::Tween CloseBubble();
  void AcceptOrder();
  // Brings the customer to the front of the queue's drawing, or puts it back.
  void MoveOrder(bool front);
  void UpdateSpriteWithSatisfaction(float s);
  void SetClientSprite(const engine::Sprite& picture);

  // The player let the boxed pizza go over this customer.
  void DeliverPizza(Pizza* p);
  void RatePizza(float satisfactionPerc);
  // The ways out; every one ends in LeaveForced.
  void LeaveDelivered();
  void PayAndLeave();
  void LeaveForced();
  void LeaveUndelivered();
  engine::Tween FeedbackEmojisSequence();

  // A held box came over the customer or left it.
  void BoxEnter();
  void BoxExit();

  void OnPointerClick(const engine::PointerEvent& e) override;
  void OnPointerEnter(const engine::PointerEvent& e) override;
  void OnPointerExit(const engine::PointerEvent& e) override;

  bool Popped() const { return _popped; }
  bool Attended() const { return _attended; }
  bool CanLeave() const { return _canLeave; }
  void SetCanLeave(bool canLeave) { _canLeave = canLeave; }
  bool clickable() const { return _clickable; }
  bool shownBubble() const { return _shownBubble; }
  bool timerPaused() const { return _timerPaused; }
  // Its order is taken and its pizza not yet handed over.
  bool AwaitingPizza() const { return _popped && _attended && !_shownBubble && !_leaving && !_timerPaused; }
  float satisfaction() const { return _satisfaction; }
  int numStars() const { return _numStars; }
  EnumMask ingredientMask() const { return _ingredientMask; }
  int ingredientCount() const { return _ingredientCount; }
  CharacterData* character() const { return _character; }
  const PizzaJudgement& priceAndSatisfaction() const { return _priceAndSatisfaction; }
  // How its order is shown: the scripted hidden ingredients and silhouette.
  OrderLook look() const { return {_visit.hiddenIngredients, _silhouette}; }
  bool silhouette() const { return _silhouette; }
  bool inScene() const { return _visit.inScene && !_released; }
  // It has hopped in and stands at its place.
  bool arrived() const { return _arrived; }
  // Where a speech bubble's tail points: just over the customer's head.
  engine::Vector3 SpeechPoint() const;
  // Where a delivered box flies to.
  engine::Vector3 PizzaBoxTarget() const;

  float timeOfAppearance = 0;

 private:
  // Patience: acts at most once per second of game time.
  void PatienceTick();
  void ShrinkWaitingBubble();
  void SetSortingOrders(int body, int slot);
  void SetBodyColliderEnabled(bool on);
  void SetOutline(bool shown);
  // The money spawner has taken money off the counter: try paying again.
  void RetryPay(float taken);

  void ComeIn(bool tutorial);
  void SetSilhouette(bool on);

  Visit _visit;
  bool _released = false;
  bool _arrived = false;
  bool _silhouette = false;
  bool _popped = false;
  bool _attended = false;
  bool _shownBubble = false;
  bool _clickable = false;
  bool _tutorial = false;
  bool _canLeave = true;
  bool _timerPaused = true;
  // LeaveForced has run; the customer is on its way out.
  bool _leaving = false;
  EnumMask _ingredientMask;
  int _ingredientCount = 0;
  // Who the customer is: an entry of the cast, which outlives every customer scene.
  CharacterData* _character = nullptr;
  float _satisfaction = 100;
  float _lastTime = 0;
  int _numStars = 0;
  PizzaJudgement _priceAndSatisfaction;
  engine::Tween _clientSequence;
  engine::Tween _punchScaleTween;
  engine::Tween _bubbleWaitingTween;
};

}  // namespace Vorozedo
