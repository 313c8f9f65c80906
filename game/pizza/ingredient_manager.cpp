#include "game/pizza/ingredient_manager.h"

#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"

namespace Vorozedo {

namespace {
template <class Fn>
void ForEachDrawer(const engine::Ref<IngredientShelf>& shelf, Fn fn) {
  if (!shelf) return;
  for (const engine::Ref<IngredientDrawer>& drawer : shelf->ingredientDrawers)
    if (drawer) fn(*drawer);
}
}  // namespace

void IngredientManager::Start() {
  ProgressManager* progress = ProgressManager::Instance();
  if (!progress) engine::Log::Warning("IngredientManager: no progress store; every drawer stays locked");
  ForEachDrawer(ingredientShelf, [progress](IngredientDrawer& drawer) {
    drawer.Unlock(progress && progress->IsIngredientUnlocked(drawer.ingredient));
    drawer.Interactuable(false);
  });
}

void IngredientManager::OnDestroy() {
  if (!subscribed_) return;
  if (GameManager* game = GameManager::Instance()) {
    game->OnSpawnPizza.Unsubscribe(this, &IngredientManager::SubscribeToPizza);
    game->OnDestroyPizza.Unsubscribe(this, &IngredientManager::UnsubscribeToPizza);
  }
}

void IngredientManager::SubscribeToEvents() {
  GameManager* game = GameManager::Instance();
  if (!game || subscribed_) return;
  subscribed_ = true;
  game->OnSpawnPizza.Subscribe(this, &IngredientManager::SubscribeToPizza);
  game->OnDestroyPizza.Subscribe(this, &IngredientManager::UnsubscribeToPizza);
}

void IngredientManager::SubscribeToPizza(Pizza* pizza) {
  if (pizza) pizza->OnEndDough.Subscribe(this, &IngredientManager::SetInteractuable);
}

void IngredientManager::UnsubscribeToPizza(Pizza* pizza) {
  if (pizza) pizza->OnEndDough.Unsubscribe(this, &IngredientManager::SetInteractuable);
  LockIngredients();
}

void IngredientManager::SetInteractuable(Pizza*) {
  ForEachDrawer(ingredientShelf, [](IngredientDrawer& drawer) { drawer.Interactuable(drawer.enabled()); });
}

void IngredientManager::LockIngredients() {
  ForEachDrawer(ingredientShelf, [](IngredientDrawer& drawer) { drawer.Interactuable(false); });
}

void IngredientManager::Select(IngredientType type) {
  const IngredientType previous = selectedIngredient;
  if (previous == IngredientType::None && type == IngredientType::None) return;
  if (previous != IngredientType::None) Close(previous);
  if (type == previous) {
    selectedIngredient = IngredientType::None;
  } else {
    selectedIngredient = type;
    if (type != IngredientType::None) Open(type);
  }
  OnSelected.Raise(selectedIngredient);
}

void IngredientManager::Open(IngredientType type) {
  if (IngredientDrawer* drawer = ingredientShelf ? ingredientShelf->Drawer(type) : nullptr) drawer->Open();
}

void IngredientManager::Close(IngredientType type) {
  if (IngredientDrawer* drawer = ingredientShelf ? ingredientShelf->Drawer(type) : nullptr) drawer->Close();
}

const IngredientVariables& IngredientManager::GetIngredientData(IngredientType type) const {
  static const IngredientVariables kNone{};
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kIngredientCount) return kNone;
  return _ingredientData[static_cast<size_t>(i)];
}

float IngredientManager::Price(IngredientType type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kIngredientCount ? settings.prices[static_cast<size_t>(i)] : 0;
}

engine::Sprite IngredientManager::GetIngredientSprite() const {
  switch (selectedIngredient) {
    case IngredientType::None:
    case IngredientType::Sauce:
    case IngredientType::Cheese:
    case IngredientType::Count: return {};
    default: return GetIngredientData(selectedIngredient).sprite;
  }
}

void IngredientManager::SpendIngredient() {
  if (selectedIngredient == IngredientType::None) return;
  if (GameManager* game = GameManager::Instance()) game->SpendMoney(Price(selectedIngredient));
}

}  // namespace Vorozedo
