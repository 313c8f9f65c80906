#include "game/pizza/ingredient_input_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/economy/skin_manager.h"
#include "game/kitchen/cook_postures.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {
IngredientManager* Ingredients() {
  GameManager* game = GameManager::Instance();
  return game ? game->ingredientManager.get() : nullptr;
}
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}
}  // namespace

void IngredientInputController::Awake() { SetIngredient(IngredientType::None); }

void IngredientInputController::Start() {
  // The selection outlives pizzas: a new pizza starts with whatever drawer is open.
  if (IngredientManager* ingredients = Ingredients()) {
    ingredients->OnSelected.Subscribe(this, &IngredientInputController::SetIngredient);
    SetIngredient(ingredients->selectedIngredient);
  }
}

void IngredientInputController::OnDestroy() {
  if (IngredientManager* ingredients = Ingredients())
    ingredients->OnSelected.Unsubscribe(this, &IngredientInputController::SetIngredient);
}

void IngredientInputController::SetIngredient(IngredientType type) {
  placingEnabled_ = false;
  if (SauceSpreadable) SauceSpreadable->SetActive(false);
  if (CheeseSpreadable) CheeseSpreadable->SetActive(false);
  switch (type) {
    case IngredientType::Sauce:
      if (SauceSpreadable) SauceSpreadable->SetActive(true);
      break;
    case IngredientType::Cheese:
      if (CheeseSpreadable) CheeseSpreadable->SetActive(true);
      break;
    case IngredientType::None:
    case IngredientType::Count: break;
    default: placingEnabled_ = true; break;
  }
  if (_collider) _collider->SetEnabled(placingEnabled_);
  if (!placingEnabled_) _placingIngredients = false;
}

int IngredientInputController::AmountOf(IngredientType type) const {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(pizzaIngredientAmounts.size())) return 0;
  return pizzaIngredientAmounts[static_cast<size_t>(i)];
}

engine::Vector2 IngredientInputController::TouchWorld(const engine::PointerEvent& e) {
  GameManager* game = GameManager::Instance();
  engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
  if (!camera) return e.worldPosition;
  return camera->ScreenToWorldPoint({e.position.x, e.position.y, 0}).xy();
}

bool IngredientInputController::CanPlace() const {
  return pizza && pizza->State == PizzaState::ingredients && totalIngredientAmount < settings.maxIngredientAmount;
}

void IngredientInputController::OnPointerDown(const engine::PointerEvent& e) {
  if (!CanPlace()) return;
  InstanceIngredient(TouchWorld(e));
  _placingIngredients = true;
  _totalDistancePlacing = 0;
}

void IngredientInputController::OnDrag(const engine::PointerEvent& e) {
  if (!_placingIngredients || !CanPlace()) return;
  const engine::Vector2 finger = TouchWorld(e);
  if (!_collider || !_collider->OverlapPoint(finger)) return;
  // Measured from the last piece at every move, so a fast stroke drops pieces sooner.
  const engine::Vector2 last = _lastTryPlacementPosition;
  const float gap = (finger - last).magnitude();
  _totalDistancePlacing += gap;
  if (_totalDistancePlacing < settings.distanceToSpawnMoving) return;
  _totalDistancePlacing = 0;
  // A fast stroke arrives in few samples: its pieces go all along the way from the last one,
  // a spacing apart, the last at the finger; none off the pizza.
  const int pieces =
      std::clamp(static_cast<int>(gap / settings.distanceToSpawnMoving), 1, settings.maxIngredientAmount);
  for (int i = 1; i <= pieces && CanPlace(); ++i) {
    const engine::Vector2 at = last + (finger - last) * (static_cast<float>(i) / static_cast<float>(pieces));
    if (_collider->OverlapPoint(at)) InstanceIngredient(at);
  }
}

void IngredientInputController::OnPointerUp(const engine::PointerEvent&) { _placingIngredients = false; }

void IngredientInputController::InstanceIngredient(engine::Vector2 position) {
  IngredientManager* ingredients = Ingredients();
  if (!ingredients) return;
  const engine::Sprite sprite = ingredients->GetIngredientSprite();
  if (sprite.empty()) return;
  const IngredientType type = ingredients->selectedIngredient;

  PlaySound("ingredient");
  ingredients->SpendIngredient();
  const int order = settings.ingredientLayerOrder + totalIngredientAmount;
  pizzaIngredientAmounts[static_cast<size_t>(type)] += 1;
  totalIngredientAmount += 1;

  engine::Transform* holder = _ingredientsHolder ? _ingredientsHolder.get() : transform();
  engine::GameObject* piece = _pieceTemplate.Instantiate(holder);
  engine::Transform* t = piece->transform();
  t->SetPosition({position.x, position.y, holder->position().z});
  t->SetLocalPosition({t->localPosition().x, t->localPosition().y, 0});
  t->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(-15, 15))});
  engine::DOPunchScale(t, {settings.piecePunch, settings.piecePunch, 0}, settings.piecePunchDuration, 10, 1);
  if (auto* renderer = piece->GetComponent<engine::SpriteRenderer>()) {
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
  }

  GameManager* game = GameManager::Instance();
  if (game && game->satisfactionManager &&
      pizzaIngredientAmounts[static_cast<size_t>(type)] == game->satisfactionManager->LotsAmountMin())
    Celebrate();

  OnPlaceIngredient.Raise(this);
  _lastTryPlacementPosition = position;
}

void IngredientInputController::Celebrate() {
  if (pizza) pizza->PlayHeartParticles();
  GameManager* game = GameManager::Instance();
  if (game && game->cook) game->cook->AnimAlegre();
  // The cook's cheer, in the worn skin's voice.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPitchedSound("woohoo", SkinManager::VoicePitch());
}

}  // namespace Vorozedo
