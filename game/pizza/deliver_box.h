// The pizza box on the delivery screen: the pizza lies in it while it is cut, the lid closes
// over it, and the closed box is dragged up towards the customers, drawn smaller the higher it
// goes. Let go over a customer being served, it is handed to them; anywhere else it slides back.
#pragma once

#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "game/pizza/pizza.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Vorozedo {

class Client;

class DeliverBox : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
 public:
  // The sorting layer the lid is drawn in once a pizza lies under it.
  static constexpr const char* kLidLayer = "BoxTop";
  // How long after the lid starts closing the box can be dragged, whatever the lid's animation.
  static constexpr float kDraggableDelay = 0.5f;
  // A handed-over box flies to the customer, fades, and is gone this long after the fade starts.
  static constexpr float kDeliverFlyTime = 0.25f, kDeliverFadeTime = 0.15f, kDeliverDestroyDelay = 0.45f;

  // Scene data.
  // The lid: shows _closed while the box is carried and _halfOpen at rest.
  engine::Ref<engine::SpriteRenderer> _tapaRenderer;
  engine::Sprite _closed;
  engine::Sprite _halfOpen;
  // Every part of the box, faded out when it goes.
  std::vector<engine::Ref<engine::SpriteRenderer>> _boxRends;
  // Plays the lid's closing on the trigger "Close".
  engine::Ref<engine::Animator> _anim;
  std::vector<engine::Ref<engine::Collider2D>> _colls;
  // The customer the carried box is over; set and cleared by the customer.
  engine::Ref<Client> _client;

  // The designer's values (content/data/box.json, read by deliver_box_data); the only defaults.
  struct Settings {
    // The box's art drawn at this scale at full size: the open box's floor then holds the pizza.
    float artScale = 0.78f;
    // The depth look: full size at world height fullSizeHeight, shrinking by shrinkPerUnit for
    // every unit higher (flatten of that across the screen), never below the scale minScale.
    float fullSizeHeight = -2.75f;
    float shrinkPerUnit = 0.125f;
    float flatten = 0.65f;
    float minScale = 0.4f;
    // Seconds a let-go box takes to slide back to its place.
    float slideBackTime = 0.25f;
    // Seconds the lid takes to close; it must be over before the box can be dragged.
    float lidCloseTime = 0.35f;

    bool operator==(const Settings&) const = default;
  } settings;

  void Awake() override;
  void Update() override;

  // Called by the pizza while it moves into the box.
  void InsertPizza(Pizza* pizza);
  // Called by the pizza when its cut is confirmed.
  void CloseBox();
  bool IsHolding() const { return _draggable && _holding; }

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // The box's scale at world height Y: smaller the higher (farther) it is.
  engine::Vector3 ScaleAtHeight(float y) const;

  Pizza* pizza() const { return _pizza.get(); }
  bool closed() const { return closed_; }
  bool draggable() const { return _draggable; }
  bool reseting() const { return _reseting; }
  bool delivered() const { return delivered_; }

 private:
  void SetColliders(bool on);
  void SlideBack();
  // Hands the pizza to CLIENT and sends the box after it.
  void Deliver(Client* client);
  bool ScreensLocked() const;

  engine::Ref<Pizza> _pizza;
  bool closed_ = false;
  bool delivered_ = false;
  bool _draggable = false;
  bool _holding = false;
  bool _reseting = false;
  engine::Vector3 _offsetHold{};
  engine::Vector3 _lastPos{};
  engine::Vector2 pointerWorld_{};
};

}  // namespace Vorozedo
