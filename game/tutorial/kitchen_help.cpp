#include "game/tutorial/kitchen_help.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"
#include "game/tutorial/hand_movements.h"

namespace Vorozedo {

using engine::Vector3;

namespace {

// The stretching hand's loop is centred this far from its parent (the middle of its targets).
constexpr Vector3 kStretchCentre{1, -7, 0};

bool Touching() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

}  // namespace

void KitchenHelp::Start() { Show(Station::None); }

KitchenHelp::Station KitchenHelp::Waiting() const {
  GameManager* game = GameManager::Instance();
  // The first pizza is taught step by step by the tutorial's own hand.
  if (!game || !game->IsTutorialDone(TutorialType::makePizza) || !game->screenManager) return Station::None;
  Pizza* pizza = game->activePizza;
  if (!pizza || game->screenManager->Locked) return Station::None;
  const GameScreen screen = game->screenManager->GetCurrentScreen();
  if (screen == GameScreen::ingredients && pizza->State == PizzaState::dough) return Station::Dough;
  if (screen == GameScreen::ingredients && pizza->State == PizzaState::ingredients) return Station::Toppings;
  const bool raw = pizza->GetToastLevel() == ToastLevel::cruda;
  if (screen == GameScreen::oven && raw && game->ovenSelector && !game->ovenSelector->GetFirstUsingOven())
    return Station::OvenTable;
  return Station::None;
}

void KitchenHelp::Update() {
  const Station waiting = Waiting();
  if (waiting != waiting_) {
    waiting_ = waiting;
    idle_ = 0;
    if (shown_ != Station::None) Show(Station::None);
  }
  if (Touching()) {
    idle_ = 0;
    if (shown_ != Station::None && shown_ != Station::Toppings) Show(Station::None);
    return;
  }
  idle_ += engine::Time::deltaTime();
  if (waiting_ != Station::None && shown_ == Station::None && idle_ >= settings.idleTime) Show(waiting_);
}

void KitchenHelp::Show(Station station) {
  shown_ = station;
  placed_.Disconnect();
  if (_stretch) _stretch->gameObject()->SetActive(false);
  if (_toppings) _toppings->gameObject()->SetActive(false);
  if (_intoOven) _intoOven->gameObject()->SetActive(false);
  GameManager* game = GameManager::Instance();
  Pizza* pizza = game ? game->activePizza.get() : nullptr;
  if (!pizza) return;
  switch (station) {
    case Station::Dough:
      if (!_stretch || !pizza->doughInputController) return;
      if (engine::Transform* anchor = _stretch->transform()->parent()) {
        const engine::Vector2 c = pizza->doughInputController->centre();
        anchor->SetPosition(Vector3{c.x, c.y, 0} - kStretchCentre);
      }
      _stretch->gameObject()->SetActive(true);
      return;
    case Station::Toppings: {
      IngredientInputController* iic = pizza->ingredientInputController;
      PizzaSpreadable* sauce = iic ? iic->SauceSpreadable.get() : nullptr;
      if (!_toppings || !sauce || !sauce->MasksParent) return;
      // The spread points of the pizza are where the toppings go, one after another.
      std::vector<Vector3> points;
      for (engine::Transform* child : sauce->MasksParent->transform()->children()) points.push_back(child->position());
      if (points.empty()) return;
      _toppings->transform()->SetPosition(points[0]);
      _toppings->gameObject()->SetActive(true);
      _toppings->Restart(std::move(points));
      HandIngredientPizza* hand = _toppings;
      placed_ = iic->OnPlaceIngredient.Subscribe(this, [hand](IngredientInputController*) { hand->NextPoint(); });
      return;
    }
    case Station::OvenTable: {
      OvenSelector* ovens = game->ovenSelector;
      Oven* oven = ovens ? ovens->GetFirstFreeOven() : nullptr;
      if (!_intoOven || !oven || !oven->ovenPivot || !ovens->tablePivot) return;
      // The swipe runs from the table into the oven, wherever this kitchen puts them.
      const Vector3 table = ovens->tablePivot->position(), inside = oven->ovenPivot->position();
      _intoOven->_offset = {inside.x - table.x, inside.y - table.y};
      _intoOven->transform()->SetPosition(table);
      _intoOven->gameObject()->SetActive(true);
      return;
    }
    case Station::None: return;
  }
}

}  // namespace Vorozedo
