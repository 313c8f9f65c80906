// Composes the game scene: the three kitchen screens, the kitchen's interface, the shop front,
// the scene's managers and the game controller wired to all of them.
#pragma once

#include "app/scenes/game_hud_builder.h"
#include "app/scenes/game_overlay_builder.h"
#include "app/scenes/kitchen_builder.h"
#include "app/scenes/kitchen_navigation_builder.h"
#include "app/scenes/shop_front_builder.h"
#include "engine/core/game_object.h"
#include "game/pizza/ingredients_data.h"

class OptionsPopUp;
class PopUpRate;
namespace Vorozedo {
class CharacterManager;
class ClientManager;
class Clock;
class DayGlosary;
class GameManager;
class IngredientManager;
class LevelingManager;
class MoneySpawner;
class NarrativeManager;
class PopReviewsSpawner;
class SatisfactionManager;
class ScreenManager;
class StoreManager;
}  // namespace Vorozedo

namespace game_scene {

// The scene's managers, all on one object that stays inactive until the whole scene is wired.
struct Managers {
  engine::GameObject* object = nullptr;
  Vorozedo::GameManager* game = nullptr;
  Vorozedo::ClientManager* clients = nullptr;
  Vorozedo::IngredientManager* ingredients = nullptr;
  Vorozedo::PopReviewsSpawner* reviews = nullptr;
  Vorozedo::DayGlosary* summary = nullptr;
  OptionsPopUp* options = nullptr;
  Vorozedo::ScreenManager* screens = nullptr;
  Vorozedo::SatisfactionManager* satisfaction = nullptr;
  Vorozedo::CharacterManager* characters = nullptr;
  Vorozedo::LevelingManager* leveling = nullptr;
  Vorozedo::StoreManager* store = nullptr;
  Vorozedo::MoneySpawner* moneySpawner = nullptr;
  Vorozedo::NarrativeManager* narrative = nullptr;
  Vorozedo::Clock* clock = nullptr;
  PopUpRate* ratePopUp = nullptr;
};

struct GameSceneParts {
  kitchen_builder::Kitchen kitchen;
  game_hud_builder::GameHud hud;
  shop_front_builder::ShopFront front;
  Managers managers;
  game_overlay_builder::Overlay overlay;
  kitchen_navigation_builder::KitchenNavigation navigation;
};

// The scene's managers, with the drawer shelf on KITCHEN's worktable and the day's end wired to
// FRONT's closing door; the object is left inactive. INGREDIENTS is the designer's ingredient data.
Managers BuildManagers(const kitchen_builder::Kitchen& kitchen, const shop_front_builder::ShopFront& front,
                       const ingredients_data::IngredientsData& ingredients);
// Hands the game controller every reference it holds in PARTS and its templates, and lets the
// worktable's dough button ask it for a dough.
void WireGameController(const GameSceneParts& parts, const ingredients_data::IngredientsData& ingredients);
// Every part of the scene, in the order they are drawn and woken; the managers wake last.
GameSceneParts BuildGameSceneParts();

}  // namespace game_scene

// The scene "Game": the shared managers, the sorting layers and the scene's parts.
void BuildGameScene();
