// A pizza's toppings station: drops one piece of the selected topping at the finger per tap
// and per stretch of dragging, counts the pieces per ingredient, and switches the sauce and
// cheese layers on when their drawer is open.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/physics/collider_2d.h"
#include "game/core/game_types.h"
#include "game/core/object_template.h"

namespace Vorozedo {

class Pizza;
class PizzaSpreadable;

class IngredientInputController : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
 public:
  engine::Ref<Pizza> pizza;
  // The pizza's surface for placing pieces; on only while a topping is selected.
  engine::Ref<engine::Collider2D> _collider;
  // Placed pieces become its children.
  engine::Ref<engine::Transform> _ingredientsHolder;
  // One placed piece: an object with a SpriteRenderer.
  ObjectTemplate _pieceTemplate;
  // The designer's values (content/data/ingredients.json).
  struct Settings {
    // World units of dragging that drop the next piece.
    float distanceToSpawnMoving = 0.6f;
    // Pieces one pizza takes at most.
    int maxIngredientAmount = 100;
    // Drawing order of the first piece; each next one lies one above, so later pieces are on top.
    int ingredientLayerOrder = 10;
    // A placed piece's pop: how much it grows and for how many seconds.
    float piecePunch = 0.15f;
    float piecePunchDuration = 0.1f;
  };
  Settings settings;

  engine::Ref<PizzaSpreadable> SauceSpreadable;
  engine::Ref<PizzaSpreadable> CheeseSpreadable;

  int totalIngredientAmount = 0;
  std::array<int, static_cast<size_t>(IngredientType::Count)> pizzaIngredientAmounts{};

  // Raised after every piece and, through the spread layers, after every revealed patch.
  engine::Event<IngredientInputController*> OnPlaceIngredient;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The selection changed: switch piece placing and the spread layers to match.
  void SetIngredient(IngredientType type);
  // Drops one piece of the selected topping at the world POSITION (charged and counted).
  void InstanceIngredient(engine::Vector2 position);
  // A cheer for a job well done: the pizza's hearts, the cook's happy face and "woohoo".
  void Celebrate();

  // Where a touch lies in the world, by the game controller's camera (else the main one).
  static engine::Vector2 TouchWorld(const engine::PointerEvent& e);

  bool placingEnabled() const { return placingEnabled_; }
  int AmountOf(IngredientType type) const;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 private:
  bool CanPlace() const;

  bool placingEnabled_ = false;
  bool _placingIngredients = false;
  engine::Vector2 _lastTryPlacementPosition{};
  float _totalDistancePlacing = 0;
};

}  // namespace Vorozedo
