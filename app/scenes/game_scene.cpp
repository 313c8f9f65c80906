#include "app/scenes/game_scene.h"

#include "app/scenes/characters_builder.h"
#include "app/scenes/client_ad_builder.h"
#include "app/scenes/clients_builder.h"
#include "app/scenes/clock_builder.h"
#include "app/scenes/day_summary_builder.h"
#include "app/scenes/decorations_builder.h"
#include "app/scenes/deliver_box_builder.h"
#include "app/scenes/dough_builder.h"
#include "app/scenes/ingredients_builder.h"
#include "app/scenes/level_panel_builder.h"
#include "app/scenes/money_builder.h"
#include "app/scenes/oven_builder.h"
#include "app/scenes/rate_builder.h"
#include "app/scenes/rating_explanation_builder.h"
#include "app/scenes/shared_managers.h"
#include "app/scenes/skins_builder.h"
#include "app/scenes/store_builder.h"
#include "app/scenes/tutorial_builder.h"
#include "engine/input/world_button.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/customers/character_manager.h"
#include "game/customers/client_manager.h"
#include "game/customers/order_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/customers/satisfaction_data.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/day/summary_data.h"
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
#include "shell/options_pop_up.h"
#include "shell/pop_up_rate.h"
#include "shell/text_shake_tween.h"

using namespace engine;

namespace game_scene {

constexpr int kRatePromptCanvasOrder = 150;  // over the game's overlay, under the front fade

Managers BuildManagers(const kitchen_builder::Kitchen& kitchen, const shop_front_builder::ShopFront& front,
                       const ingredients_data::IngredientsData& ingredients) {
  Managers m;
  m.object = GameObject::Create("Game managers");
  m.object->SetActive(false);
  m.game = m.object->AddComponent<Vorozedo::GameManager>();
  m.clients = m.object->AddComponent<Vorozedo::ClientManager>();
  m.clients->deliveryPoint = kitchen.deliveryPoint;
  clients_builder::BuildClients(*m.clients, kitchen.deliveryScreen);
  client_ad_builder::BuildClientAd(*m.clients, kitchen.deliveryScreen);
  m.ingredients = m.object->AddComponent<Vorozedo::IngredientManager>();
  ingredients_builder::BuildDrawerShelf(kitchen.ingredientsScreen, *m.ingredients, ingredients);
  m.reviews = m.object->AddComponent<Vorozedo::PopReviewsSpawner>();
  m.summary = day_summary_builder::BuildDaySummary(summary_data::Read(), front.closing);
  m.options = m.object->AddComponent<OptionsPopUp>();
  m.screens = m.object->AddComponent<Vorozedo::ScreenManager>();
  m.satisfaction = m.object->AddComponent<Vorozedo::SatisfactionManager>();
  m.satisfaction->settings = satisfaction_data::Read();
  m.characters = characters_builder::AddCharacterManager(m.object);
  m.leveling = m.object->AddComponent<Vorozedo::LevelingManager>();
  m.store = m.object->AddComponent<Vorozedo::StoreManager>();
  m.moneySpawner = m.object->AddComponent<Vorozedo::MoneySpawner>();
  money_builder::BuildMoneyPiles(*m.moneySpawner, money_data::Read());
  m.narrative = m.object->AddComponent<Vorozedo::NarrativeManager>();
  m.clock = m.object->AddComponent<Vorozedo::Clock>();
  clock_builder::BuildClock(*m.clock, clock_data::Read());
  // The rating prompt the store opens between days is a real pop-up on a canvas of its own:
  // the store waits for it to close, which a prompt nobody can see never did.
  auto* rateCanvas = GameObject::CreateWith<RectTransform>("Rate prompt")->AddComponent<Canvas>();
  rateCanvas->sortingOrder = kRatePromptCanvasOrder;
  m.ratePopUp = rate_builder::BuildRatePopUp(rateCanvas->transform());

  // The day's end: the summary closes the door, which then opens the level panel or the store.
  front.closing->_reviews = m.reviews;
  front.closing->_leveling = m.leveling;
  front.closing->_store = m.store;
  // The level panel the closing opens, onto which the day's review cards fly.
  level_panel_builder::BuildLevelPanel(*m.leveling, *m.reviews);
  return m;
}

void WireGameController(const GameSceneParts& parts, const ingredients_data::IngredientsData& ingredients) {
  const kitchen_builder::Kitchen& k = parts.kitchen;
  const Managers& m = parts.managers;
  Vorozedo::GameManager* game = m.game;
  game->screenManager = m.screens;
  game->satisfactionManager = m.satisfaction;
  game->orderManager = parts.hud.orderManager;
  game->clientManager = m.clients;
  game->characterManager = m.characters;
  game->ingredientManager = m.ingredients;
  game->ovenSelector = k.ovenSelector;
  game->levelingManager = m.leveling;
  game->storeManager = m.store;
  game->moneySpawner = m.moneySpawner;
  game->narrativeManager = m.narrative;
  game->mainCamera = k.camera;
  game->cameraShake = k.camera->GetComponent<Vorozedo::CameraShake>();
  game->cook = k.cook;
  game->trashCan = parts.hud.trashCan;
  game->doorOpening = parts.front.opening;
  game->doorClosing = parts.front.closing;
  game->clock = m.clock;
  game->tutorialManagerTemplate = tutorial_builder::BuildTutorialManagerTemplate();
  game->deliverBoxTemplate = deliver_box_builder::BuildDeliverBoxTemplate();
  game->doughTemplate = dough_builder::BuildDoughTemplate(ingredients);
  game->doughButton = k.doughButton;
  game->spawnPoint = k.spawnPoint;
  game->moneyText = parts.hud.moneyText;
  game->daySummary = m.summary;
  game->ratePopUp = m.ratePopUp;

  // The dough button on the worktable asks the controller for a new dough.
  if (auto* doughButton = k.doughButton->GetComponent<WorldButton>())
    doughButton->onClick.Subscribe(game, [game] { game->SpawnDough(); });
}

GameSceneParts BuildGameSceneParts() {
  // Read once: the shelf and every dough's toppings share the values.
  const ingredients_data::IngredientsData ingredients = ingredients_data::Read();
  GameSceneParts parts;
  parts.kitchen = kitchen_builder::BuildKitchen();
  parts.hud = game_hud_builder::BuildGameHud();
  parts.front = shop_front_builder::BuildShopFront();
  parts.managers = BuildManagers(parts.kitchen, parts.front, ingredients);
  parts.overlay = game_overlay_builder::BuildGameOverlay(parts.managers.options);
  WireGameController(parts, ingredients);
  rating_explanation_builder::BuildRatingExplanation(parts.managers.satisfaction);
  // The store between days, selling the looks of the decorations on the front room's wall.
  Vorozedo::DecorationManager* decorations = decorations_builder::BuildDecorations(parts.kitchen.deliveryScreen);
  store_builder::BuildStore(parts.managers.store, decorations);
  parts.managers.store->_playAgainButton = parts.overlay.playAgain;
  parts.managers.store->_doorClosing = parts.front.closing;
  parts.navigation = kitchen_navigation_builder::BuildKitchenNavigation(
      parts.managers.screens, oven_builder::OvensTop(parts.kitchen.ovenSelector->settings.activeOven));
  parts.managers.object->SetActive(true);
  return parts;
}

}  // namespace game_scene

void BuildGameScene() {
  AddSharedManagers();
  skins_builder::AddSkinManager();
  SortingLayers::SetOrder({"Background", "Furniture", "Clients", "Counter", "Money", "Oven", "Cook", "Box", "Pizza",
                           "BoxTop", "OvenOverPizza", "Default"});
  game_scene::BuildGameSceneParts();
}
