// The pizza the player works on, from the dough falling onto the table until it is handed
// over or thrown away: its stage and toast level, its station children (dough, toppings,
// cutting), its drag in and out of the ovens and its baking looks.
#pragma once

#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Vorozedo {

class DeliverBox;
class DoughInputController;
class IngredientInputController;
class Oven;

class Pizza : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
 public:
  // Each carries the pizza.
  engine::Event<Pizza*> OnStartDough;
  engine::Event<Pizza*> OnEndDough;
  engine::Event<Pizza*> OnStartCut;
  engine::Event<Pizza*> OnEndCut;
  engine::Event<Pizza*> OnBox;
  engine::Event<Pizza*> OnDeliver;
  engine::Event<Pizza*> OnTosh;

  PizzaState State = PizzaState::dough;
  // Start of the stage being timed for analytics, in game seconds.
  float SpawnTimeStamp = 0;

  // Station children, set by the template.
  engine::Ref<DoughInputController> doughInputController;
  engine::Ref<IngredientInputController> ingredientInputController;
  // The object that carries the cutting controller; activated for the cut.
  engine::Ref<engine::GameObject> cutStation;

  engine::Ref<DeliverBox> Box;
  // Baking progress kept across ovens: the oven's timer and the toasting tint's timer.
  float Timer = 0;
  float AccumulatedTimer = 0;
  bool isHolding = false;

  // The designer's values (content/data/pizza.json).
  struct Settings {
    // World units: the local height the new dough falls to.
    float startPosition = -4;
    // 0 to 1: the greatest opacity of the toasted overlays while baking.
    float maxCookingAlpha = 0.7f;
  };
  Settings settings;

  // Scene parts.
  engine::Ref<engine::SpriteRenderer> _rend;
  // Dough pictures from raw to shaped; the last is the finished base shown on _rend.
  std::vector<engine::Sprite> _doughSprites;
  engine::Ref<engine::SpriteRenderer> _toastedDough;
  engine::Ref<engine::SpriteRenderer> _toastedCheese;
  engine::Ref<engine::SpriteRenderer> _burnt;
  engine::Ref<engine::ParticleSystem> _heartParticles;
  // Catches the drags on the oven screen.
  engine::Ref<engine::Collider2D> _collider;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartDough();
  // Called by the dough controller once the last move is done.
  void EndDough();
  // The kitchen screens' start of a move.
  void ChangeScreen(GameScreen screen);
  void Tosh() { State = PizzaState::tosh; }
  void MoveToBox(DeliverBox* box, float t = 0.25f);

  void StartCutPhase();
  // Called by the cutting controller when the pattern is complete.
  void EndCutPhase();
  void StartDeliverPhase();

  // Baking, driven by the ovens.
  void UpdateToastAlpha(float t, float max);
  void SetCookedColor();
  void IncreaseToastLevel();
  ToastLevel GetToastLevel() const { return _toastLevel; }
  bool isBurnt() const { return _toastLevel == ToastLevel::quemada; }
  // The stone oven burnt it.
  void Burn(Oven* oven);
  void SetOven(Oven* oven);
  Oven* currentOven() const;
  bool isInsideOven() const { return _isInsideOven; }

  // Wires the pizza to the stone oven's burn event; undone by UnsubscribeEvents.
  void SubscribeEvents();
  void UnsubscribeEvents();
  bool eventsSubscribed() const { return eventsSubscribed_; }

  // The stations' celebrations.
  void PlayHeartParticles();

  // Dragging on the oven screen.
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  bool landed() const { return landed_; }
  bool inBox() const { return _inBox; }
  // A move to an oven or back to the table is running; grabs are refused meanwhile.
  bool resetingPosition() const { return _resetingPosition; }

 private:
  void MoveToOven();
  void MoveToTable();
  bool ScreensLocked() const;
  void SetScreensLocked(bool locked);

  ToastLevel _toastLevel = ToastLevel::cruda;
  engine::Ref<Oven> _currentOven;
  bool _isInsideOven = false;
  bool _resetingPosition = false;
  bool _punchable = false;
  engine::Vector3 _offsetHold{};
  engine::Vector3 _lastPos{};
  engine::Vector2 pointerWorld_{};
  bool _inBox = false;
  engine::Tween moveSequence_;
  bool eventsSubscribed_ = false;
  bool landed_ = false;
  bool destroying_ = false;
};

}  // namespace Vorozedo
