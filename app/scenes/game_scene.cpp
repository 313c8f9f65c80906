#include "app/scenes/game_scene.h"

#include "app/scenes/deliver_box_builder.h"
#include "app/scenes/dough_builder.h"
#include "app/scenes/game_hud_builder.h"
#include "app/scenes/game_overlay_builder.h"
#include "app/scenes/ingredients_builder.h"
#include "app/scenes/kitchen_builder.h"
#include "app/scenes/kitchen_navigation_builder.h"
#include "app/scenes/shared_managers.h"
#include "app/scenes/shop_front_builder.h"
#include "engine/core/game_object.h"
#include "engine/input/world_button.h"
#include "engine/render/sorting_layers.h"
#include "game/core/game_manager.h"
#include "game/core/progress_data.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/customers/client_manager.h"
#include "game/customers/order_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/money_spawner.h"
#include "game/economy/store_manager.h"
#include "game/kitchen/camera_shake.h"
#include "game/kitchen/cook_postures.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredients_data.h"
#include "game/pizza/trash_can.h"
#include "game/shop_front/door_closing.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/narrative_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "shell/options_pop_up.h"
#include "shell/pop_up_rate.h"
#include "shell/text_shake_tween.h"

using namespace engine;

namespace {

Vorozedo::ObjectTemplate TutorialManagerTemplate() {
  return {"Tutorial", [](GameObject& go) { go.AddComponent<Vorozedo::TutorialManager>(); }};
}

}  // namespace

void BuildGameScene() {
  AddSharedManagers();
  SortingLayers::SetOrder({"Background", "Furniture", "Clients", "Counter", "Money", "Oven", "Cook", "Box", "Pizza",
                           "BoxTop", "OvenOverPizza", "Default"});

  kitchen::Kitchen k = kitchen::BuildKitchen();
  game_hud::GameHud hud = game_hud::BuildGameHud();
  shop_front::ShopFront front = shop_front::BuildShopFront();

  // The scene's managers, wired before they wake.
  auto* managers = GameObject::Create("Game managers");
  managers->SetActive(false);
  auto* game = managers->AddComponent<Vorozedo::GameManager>();
  auto* clients = managers->AddComponent<Vorozedo::ClientManager>();
  clients->deliveryPoint = k.deliveryPoint;
  clients->_clientAdPopUp = managers->AddComponent<Vorozedo::ClientAdPopUp>();
  auto* ingredients = managers->AddComponent<Vorozedo::IngredientManager>();
  const ingredients_data::IngredientsData ingredientValues = ingredients_data::Read();
  ingredients_builder::BuildDrawerShelf(k.ingredientsScreen, *ingredients, ingredientValues);
  auto* reviews = managers->AddComponent<Vorozedo::PopReviewsSpawner>();
  auto* summary = managers->AddComponent<Vorozedo::DayGlosary>();
  summary->_doorClosing = front.closing;
  game_overlay::BuildGameOverlay(managers->AddComponent<OptionsPopUp>());

  game->screenManager = managers->AddComponent<Vorozedo::ScreenManager>();
  game->satisfactionManager = managers->AddComponent<Vorozedo::SatisfactionManager>();
  game->satisfactionManager->LotsAmountMin = ingredientValues.lotsAmountMin;
  game->orderManager = managers->AddComponent<Vorozedo::OrderManager>();
  game->clientManager = clients;
  game->characterManager = managers->AddComponent<Vorozedo::CharacterManager>();
  game->ingredientManager = ingredients;
  game->ovenSelector = k.ovenSelector;
  game->levelingManager = managers->AddComponent<Vorozedo::LevelingManager>();
  game->storeManager = managers->AddComponent<Vorozedo::StoreManager>();
  game->moneySpawner = managers->AddComponent<Vorozedo::MoneySpawner>();
  game->narrativeManager = managers->AddComponent<Vorozedo::NarrativeManager>();
  game->mainCamera = k.camera;
  game->cameraShake = k.camera->GetComponent<Vorozedo::CameraShake>();
  game->cook = k.cook;
  game->trashCan = hud.trashCan;
  game->doorOpening = front.opening;
  game->doorClosing = front.closing;
  game->clock = managers->AddComponent<Vorozedo::Clock>();
  game->tutorialManagerTemplate = TutorialManagerTemplate();
  game->deliverBoxTemplate = deliver_box_scene::BuildDeliverBoxTemplate();
  game->doughTemplate = dough_scene::BuildDoughTemplate(ingredientValues);
  game->doughButton = k.doughButton;
  game->spawnPoint = k.spawnPoint;
  game->moneyText = hud.moneyText;
  game->daySummary = summary;
  game->ratePopUp = managers->AddComponent<PopUpRate>();

  front.closing->_reviews = reviews;
  front.closing->_leveling = game->levelingManager;
  front.closing->_store = game->storeManager;

  // The dough button on the worktable asks the controller for a new dough.
  if (auto* doughButton = k.doughButton->GetComponent<engine::WorldButton>())
    doughButton->onClick.Subscribe(game, [game] { game->SpawnDough(); });
  kitchen_navigation::BuildKitchenNavigation(game->screenManager);
  managers->SetActive(true);
}
