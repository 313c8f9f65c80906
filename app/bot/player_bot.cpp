#include "app/bot/player_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_ingredient.h"
#include "game/customers/order_manager.h"
#include "game/customers/pop_reviews_spawner.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/day/day_glosary.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/leveling_manager.h"
#include "game/economy/money_pile.h"
#include "game/economy/money_spawner.h"
#include "game/economy/store_button.h"
#include "game/economy/store_manager.h"
#include "game/hud/play_again_button.h"
#include "game/hud/pop_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/menu/menu_manager.h"
#include "game/ovens/fuelle.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/stone_oven.h"
#include "game/pizza/cut_input_controller.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/dough_arrow_ribbon.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/ads_sandbox/test_ad_overlay.h"
#include "shell/policy_popup.h"
#include "shell/pop_up_rate.h"
#include "shell/pop_up_stack.h"

namespace bot {

using engine::Vector2;
using namespace Vorozedo;

namespace {

// About how long the bot takes over one pizza, from the dough to the hand-over.
constexpr float kPizzaSeconds = 32;
// A turned store page (or tab) glides into place for about this long.
constexpr double kPageGlideSeconds = 0.8;
// Taps the bot makes in the store at most on its way to what it buys.
constexpr int kMostShopSteps = 200;
// Longer than this with nothing to do outside a running day, the game is stuck.
constexpr double kIdleLimit = 90;

double Now() { return engine::Time::unscaledTimeAsDouble(); }
std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }

Vector2 At(const engine::Transform* t) { return t->position().xy(); }
Vector2 BodyOf(const Client& c) { return At(c._collClient->transform()) + c._collClient->offset; }
bool Visible(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
bool FullSize(const engine::Component* c) { return c->transform()->localScale().x >= 0.99f; }

Vector2 Direction(DoughMovements m) {
  switch (m) {
    case DoughMovements::up: return {0, 1};
    case DoughMovements::down: return {0, -1};
    case DoughMovements::left: return {-1, 0};
    default: return {1, 0};
  }
}

// The move the dough's ribbon shows now, read from its current arrow's picture.
std::optional<DoughMovements> ShownMove(const DoughInputController& dough) {
  const engine::Image* arrow = dough.ribbon ? dough.ribbon->arrowImage(DoughArrowRibbon::kCurrent) : nullptr;
  if (!arrow) return std::nullopt;
  for (int m = 0; m < DoughInputController::kMovementCount; ++m)
    if (dough.movements()[static_cast<size_t>(m)].arrow.sprite == arrow->sprite) return static_cast<DoughMovements>(m);
  return std::nullopt;
}

// The order on the paper, read from the pictures it shows; nothing while no order is on it.
std::optional<EnumMask> PaperOrder(const GameManager& game) {
  const Order* paper = game.orderManager ? game.orderManager->order.get() : nullptr;
  if (!paper || !paper->IsActive()) return std::nullopt;
  EnumMask mask;
  for (size_t i = 0; i < paper->_orderIngredientPool.size(); ++i)
    if (const auto& slot = paper->_orderIngredientPool[i]; slot && slot->gameObject()->activeSelf())
      mask.Set(static_cast<int>(i), true);
  return mask;
}

// A customer waiting for the pizza ORDER, the first at the counter; else any waiting one.
Client* CustomerFor(const GameManager& game, std::optional<EnumMask> order) {
  Client* any = nullptr;
  for (const auto& slot : game.clientManager->_clients)
    if (slot && slot->AwaitingPizza()) {
      if (order && slot->ingredientMask().Get() == order->Get()) return slot.get();
      if (!any) any = slot.get();
    }
  return any;
}

// A customer at the counter who can be tapped for an order.
Client* WaitingCustomer(const GameManager& game) {
  for (const auto& slot : game.clientManager->_clients)
    if (slot && slot->Popped() && slot->clickable() && Visible(slot.get())) return slot.get();
  return nullptr;
}

}  // namespace

PlayerBot::PlayerBot(Options options, std::function<bool()> step, PointerSink sink)
    : options_(options),
      skill_(SkillSettings::For(options.skill)),
      fingers_(std::move(step), std::move(sink)),
      random_(options.seed),
      recorder_(SkillName(options.skill), [this](const DayRecord& day) { result_.days.push_back(day); }) {}

PlayerBot::Result PlayerBot::Play(const std::function<void(const DayRecord&)>& onDay) {
  lastProgressAt_ = Now();
  while (static_cast<int>(result_.days.size()) < options_.days && !fingers_.quitting()) {
    const size_t before = result_.days.size();
    Decide();
    if (result_.days.size() > before && onDay) onDay(result_.days.back());
    if (const std::string seen = WhatTheScreenShows(); seen != lastSeen_) {
      lastSeen_ = seen;
      lastProgressAt_ = Now();
    }
    if (Stuck()) return result_;
  }
  result_.finished = static_cast<int>(result_.days.size()) >= options_.days;
  return result_;
}

// What the game shows that moves when play moves on: a gesture that changes none of it for
// the idle limit has been waiting on something that does not come.
std::string PlayerBot::WhatTheScreenShows() const {
  std::string seen =
      SceneName() + (PolicyPopup::Pending() ? " notice" : "") + " " + std::to_string(result_.days.size());
  // Each advert, counting down and then closable, moves too.
  if (const auto* advert = sdk::ads_sandbox::TestAdOverlay::Current())
    seen += " advert " + std::to_string(reinterpret_cast<std::uintptr_t>(advert)) + (advert->closable() ? "+" : "");
  GameManager* game = GameManager::Instance();
  if (!game) return seen;
  const Pizza* pizza = game->activePizza.get();
  int attended = 0;
  if (game->clientManager)
    for (const auto& c : game->clientManager->_clients) attended += c && c->Attended() ? 1 : 0;
  char line[200];
  std::snprintf(line, sizeof line, " p%d s%d t%d a%d m%.2f d%d%d g%d st%d", game->pizzasToday(),
                pizza ? static_cast<int>(pizza->State) : -1, pizza ? static_cast<int>(pizza->GetToastLevel()) : -1,
                attended, static_cast<double>(game->visualMoney()), game->daySummary && game->daySummary->figuresIn(),
                game->daySummary && game->daySummary->shown(),
                game->levelingManager && game->levelingManager->_levelUpGift &&
                    game->levelingManager->_levelUpGift->readyToBeOpened(),
                game->storeManager && game->storeManager->isOpen());
  seen += line;
  if (TutorialManager* tutorial = game->tutorialManager().get())
    for (const TutorialHandBase* hand : {static_cast<const TutorialHandBase*>(tutorial->worldHand.get()),
                                         static_cast<const TutorialHandBase*>(tutorial->uiHand.get())})
      if (hand && !hand->gesture.points.empty())
        seen += " h" + std::to_string(static_cast<int>(hand->gesture.kind)) + std::to_string(hand->gesture.points[0].x);
  return seen;
}

bool PlayerBot::Stuck() {
  const double now = Now();
  GameManager* game = GameManager::Instance();
  const Clock* clock = game ? game->clock.get() : nullptr;
  // The day runs from the clock's start to the summary; what follows has the idle limit.
  if (clock && clock->initialized() && clock->startTime() > 0 && !summaryRead_ &&
      engine::Time::time() - clock->startTime() > 2.0 * clock->DayDuration) {
    result_.waitingFor = "the day to end (" + waitingFor_ + ")";
    return true;
  }
  if (now - lastProgressAt_ > kIdleLimit) {
    result_.waitingFor = waitingFor_.empty() ? "anything to do in " + SceneName() : waitingFor_;
    return true;
  }
  return false;
}

void PlayerBot::Decide() {
  if (PopUps() || OutsideTheGame()) return;
  GameManager* game = GameManager::Instance();
  if (!game) {
    waitingFor_ = "the game scene's manager";
    fingers_.Wait();
    return;
  }
  if (!dayStarted_ && game->doorOpening && game->doorOpening->opened()) {
    dayStarted_ = true;
    summaryRead_ = shopped_ = offerTaken_ = false;
    shopSteps_ = 0;
    boughtToday_ = false;
  }
  if (BetweenDays(*game) || FollowTutorialHand(*game) || AtTheCounter(*game)) return;
  if (waitingFor_.empty()) waitingFor_ = "a customer, a pizza or the day's end";
  fingers_.Wait();
}

bool PlayerBot::PopUps() {
  // A full-screen advert is watched until it may be closed, then closed.
  if (sdk::ads_sandbox::TestAdOverlay* advert = sdk::ads_sandbox::TestAdOverlay::Current()) {
    waitingFor_ = "the advert's close button";
    if (advert->closable() && advert->closeButton() && Visible(advert->closeButton()))
      TapElement(advert->closeButton());
    fingers_.Wait();
    return true;
  }
  // The rating prompt, wherever it opens, is put off for later; the advertising customer's
  // offer is taken once a day, since the advert pays.
  if (TapNamedButton("Rate later")) return true;
  if (!offerTaken_ && TapNamedButton("Offer watch")) {
    offerTaken_ = true;
    return true;
  }
  if (offerTaken_ && TapNamedButton("Offer no thanks")) return true;
  if (PolicyPopup::Pending()) {
    engine::GameObject* accept = engine::Engine::Get().Find("Privacy accept");
    if (accept && accept->activeInHierarchy() && FullSize(accept->transform()->parent())) {
      waitingFor_ = "the privacy notice to close on its accept button";
      TapElement(accept->transform());
      fingers_.WaitSeconds(0.5);
      return true;
    }
  }
  return false;
}

bool PlayerBot::OutsideTheGame() {
  const std::string scene = SceneName();
  if (scene == "Game") return false;
  MenuManager* menu = scene == "Menu" ? MenuManager::Instance() : nullptr;
  if (menu && menu->_playButton && !PolicyPopup::Pending() && !PopUpStack::AnyOpen() &&
      FullSize(menu->_playButton.get())) {
    TapElement(menu->_playButton.get());
    WaitFor([] { return SceneName() == "Game"; }, 10, "the game scene after the menu's play");
    return true;
  }
  waitingFor_ = PolicyPopup::Pending() ? "the privacy notice's accept button" : "the " + scene + " scene to move on";
  fingers_.Wait();
  return true;
}

bool PlayerBot::TapNamedButton(const std::string& name) {
  engine::GameObject* object = engine::Engine::Get().Find(name);
  if (!object || !object->activeInHierarchy()) return false;
  auto* button = object->GetComponent<engine::Button>();
  if (!button || !button->interactable) return false;
  TapElement(button);
  fingers_.WaitSeconds(0.5);
  return true;
}

void PlayerBot::TapElement(const engine::Component* element) {
  const auto corners = static_cast<const engine::RectTransform*>(element->transform())->GetCanvasCorners();
  fingers_.Tap((corners[0] + corners[2]) * 0.5f, Space::Canvas);
}

bool PlayerBot::WaitFor(const std::function<bool()>& pred, double seconds, const std::string& what) {
  waitingFor_ = what;
  const double until = Now() + seconds;
  while (!pred()) {
    if (Now() >= until || !fingers_.Wait()) return false;
  }
  return true;
}

bool PlayerBot::Chance(float p) { return p > 0 && std::uniform_real_distribution<float>(0, 1)(random_) < p; }
float PlayerBot::Uniform(float lo, float hi) {
  return hi > lo ? std::uniform_real_distribution<float>(lo, hi)(random_) : lo;
}

// ---- between days: the summary, the level gift, the store, the next day ----

bool PlayerBot::BetweenDays(GameManager& game) {
  DayGlosary* summary = game.daySummary.get();
  if (summary && summary->figuresIn()) summaryRead_ = true;
  if (summary && summary->figuresIn() && summary->_group && summary->_group->interactable && summary->_continueButton &&
      summary->_continueButton->interactable) {
    waitingFor_.clear();
    TapElement(summary->_continueButton.get());
    fingers_.WaitSeconds(0.5);
    return true;
  }
  LevelUpGift* gift = game.levelingManager ? game.levelingManager->_levelUpGift.get() : nullptr;
  if (gift && gift->readyToBeOpened() && gift->_box) {
    TapElement(gift->_box.get());
    fingers_.WaitSeconds(0.5);
    return true;
  }
  StoreManager* store = game.storeManager.get();
  if (store && store->isOpen() && store->_group && store->_group->interactable) {
    if (!shopped_ && Shop(game)) return true;
    shopped_ = true;
    TapElement(store->_nextButton.get());
    fingers_.WaitSeconds(0.5);
    return true;
  }
  PlayAgainButton* next = store ? store->_playAgainButton.get() : nullptr;
  if (next && next->_button && Visible(next->_button.get()) && FullSize(next->_button.get()) && summaryRead_) {
    dayStarted_ = summaryRead_ = false;
    TapElement(next->_button.get());
    WaitFor([&game] { return GameManager::Instance() != &game; }, 10, "the next day's scene");
    return true;
  }
  return false;
}

// The store's policy: the cheapest thing not yet had that the money (or the hearts) pays for,
// again and again while one is left, on either tab (the upgrades once they open) and any page.
// A visit that can pay for nothing taps the cheapest thing in money, which the store refuses. The
// bot goes to each as a player does, by the tab and the page arrows, one tap a look; false once
// it is done (or has lost its way).
bool PlayerBot::Shop(GameManager& game) {
  StoreManager& store = *game.storeManager;
  StoreButton* pick = nullptr;
  const auto better = [&pick](StoreButton* b) {
    if (!pick) return true;
    if (b->CanPurchase() != pick->CanPurchase()) return b->CanPurchase();
    return b->CurrentPrice() < pick->CurrentPrice();
  };
  for (bool upgrades : {false, true}) {
    if (upgrades && !store.UpgradesOpen()) continue;
    for (const auto& ref : upgrades ? store._upgradeButtons : store._ingredientButtons) {
      StoreButton* b = ref.get();
      if (!b || !b->gameObject()->activeSelf() || b->isCompleted()) continue;
      if (!b->CanPurchase() && b->currentCurrencyType() != CurrencyType::MONEY) continue;
      if (better(b)) pick = b;
    }
  }
  if (!pick || (boughtToday_ && !pick->CanPurchase()) || ++shopSteps_ > kMostShopSteps) return false;
  if (const engine::Component* step = store.WayTo(pick)) {
    TapElement(step);
    fingers_.WaitSeconds(kPageGlideSeconds);
    return true;
  }
  if (!Visible(pick->_buyButton.get())) {
    fingers_.WaitSeconds(0.2);
    return true;
  }
  const bool pays = pick->CanPurchase();
  TapElement(pick->_buyButton.get());
  fingers_.WaitSeconds(0.5);
  boughtToday_ = boughtToday_ || pays;
  return pays;
}

// ---- the first pizza's tutorial: do what the hands show ----

bool PlayerBot::FollowTutorialHand(GameManager& game) {
  TutorialManager* tutorial = game.tutorialManager().get();
  if (!tutorial || tutorial->IsTutorialDone(TutorialType::makePizza)) return false;
  TutorialHandBase* hand = nullptr;
  for (TutorialHandBase* h : {static_cast<TutorialHandBase*>(tutorial->worldHand.get()),
                              static_cast<TutorialHandBase*>(tutorial->uiHand.get())})
    if (h && h->gesture.kind != HandGesture::Kind::None && h->alpha() > 0.5f) hand = h;
  if (!hand) {
    waitingFor_ = "the tutorial's hand";
    fingers_.Wait();
    return true;
  }
  waitingFor_.clear();
  const Space space = hand == tutorial->uiHand.get() ? Space::Canvas : Space::World;
  const HandGesture g = hand->gesture;
  const bool cutting = game.activePizza && game.activePizza->State == PizzaState::cut;
  switch (g.kind) {
    case HandGesture::Kind::Tap: fingers_.Tap(g.points[0], space); break;
    case HandGesture::Kind::Drag:
      if (cutting && g.points.size() >= 2) {
        // The hand's line ends on the crust; a swipe runs on past both ends, where a cut is taken.
        const Vector2 d = (g.points.back() - g.points.front()).normalized();
        fingers_.Drag({g.points.front() - d, g.points.back() + d}, space, 0.4);
      } else {
        fingers_.Drag(g.points, space, 0.4);
      }
      break;
    case HandGesture::Kind::Circle: fingers_.Circle(g.points[0], g.points[1].x, g.clockwise, space, 1.05f, 0.7); break;
    case HandGesture::Kind::Path:
      // Spreading rubs along the path; toppings are dropped on its points.
      fingers_.Drag(g.points, space, 1.2);
      for (Vector2 p : g.points) fingers_.Tap(p, space);
      break;
    case HandGesture::Kind::None: break;
  }
  fingers_.WaitSeconds(0.5);
  return true;
}

// ---- the day: customers, money, pizzas ----

bool PlayerBot::AtTheCounter(GameManager& game) {
  if (!game.clientManager || !game.screenManager) return false;
  ScreenManager& screens = *game.screenManager;
  const bool atCounter = screens.GetCurrentScreen() == GameScreen::delivery && !screens.Locked;
  // Between pizzas, orders first: a customer stops losing patience once its order is taken.
  // Near closing no more is taken than can be made by half a day past the clock, since the
  // shop stays open for every order taken.
  Client* waiting = game.clientManager->GetActiveClient() || game.activePizza ? nullptr : WaitingCustomer(game);
  if (waiting && game.clock) {
    int taken = 0;
    for (const auto& slot : game.clientManager->_clients) taken += slot && slot->AwaitingPizza() ? 1 : 0;
    const float pizzaSeconds = kPizzaSeconds + skill_.slowSeconds + skill_.lateSeconds;
    if (static_cast<float>(taken + 1) * pizzaSeconds > game.clock->TimeLeft() + game.clock->DayDuration / 2)
      waiting = nullptr;
  }
  if (waiting) {
    if (!atCounter) {
      Navigate(game, GameScreen::delivery);
      return true;
    }
    waitingFor_.clear();
    fingers_.WaitSeconds(Uniform(0, skill_.slowSeconds));
    if (!waiting->clickable()) return true;
    fingers_.Tap(BodyOf(*waiting), Space::World);
    WaitFor([waiting] { return !waiting->shownBubble(); }, 5, "the order bubble to close into the paper");
    return true;
  }
  if (atCounter && game.moneySpawner)
    for (const auto& pile : game.moneySpawner->_piles)
      if (pile && pile->gameObject()->activeSelf() && pile->_collider && pile->_collider->enabled()) {
        waitingFor_.clear();
        fingers_.Tap(At(pile->transform()) + pile->_collider->offset, Space::World);
        fingers_.WaitSeconds(0.2);
        return true;
      }
  if (game.activePizza || CustomerFor(game, std::nullopt)) {
    MakePizza(game);
    return true;
  }
  return false;
}

bool PlayerBot::Navigate(GameManager& game, GameScreen to) {
  ScreenManager* screens = game.screenManager.get();
  if (screens->GetCurrentScreen() == to && !screens->Locked) return true;
  // The buttons lead round the kitchen: counter → table → oven → counter.
  for (int hops = 0; hops < 3 && screens->GetCurrentScreen() != to; ++hops) {
    const GameScreen from = screens->GetCurrentScreen();
    PopButton* button = nullptr;
    switch (from) {
      case GameScreen::delivery: button = screens->toDoughButton.get(); break;
      case GameScreen::ingredients: button = screens->toOvenButton.get(); break;
      default: button = screens->toBoxButton.get(); break;
    }
    if (!button || !WaitFor([button] { return button->isShown(); }, 3, "the kitchen's button " + button->name()))
      return false;
    TapElement(button);
    if (!WaitFor([screens, from] { return screens->GetCurrentScreen() != from && !screens->Locked; }, 3,
                 "the kitchen to move on from its screen"))
      return false;
  }
  return screens->GetCurrentScreen() == to;
}

void PlayerBot::MakePizza(GameManager& game) {
  if (!game.activePizza) {
    if (!Navigate(game, GameScreen::ingredients) || !game.doughButton) return;
    if (!WaitFor([&game] { return game.doughButton->activeInHierarchy(); }, 3, "the dough button")) return;
    fingers_.Tap(At(game.doughButton->transform()), Space::World);
    if (!WaitFor([&game] { return game.activePizza && game.activePizza->landed(); }, 3, "the dough to land")) return;
    // The order this pizza is for, as the paper shows it (or as the bubble said, should the
    // paper show none).
    const Client* customer = CustomerFor(game, std::nullopt);
    pizzaOrder_ = PaperOrder(game).value_or(customer ? customer->ingredientMask() : EnumMask{});
    fingers_.WaitSeconds(0.6);  // the ribbon turns to the first move
  }
  Pizza* pizza = game.activePizza.get();
  if (!pizza) return;
  switch (pizza->State) {
    case PizzaState::dough: Shape(game, *pizza); break;
    case PizzaState::ingredients:
      Top(game, *pizza);
      if (Navigate(game, GameScreen::oven)) Bake(game, *pizza);
      break;
    case PizzaState::oven:
      // Baked and out of the oven: on to the counter, where it is cut and boxed.
      if (pizza->GetToastLevel() != ToastLevel::cruda && !pizza->isInsideOven())
        CutAndBox(game, *pizza);
      else
        Bake(game, *pizza);
      break;
    case PizzaState::cut: CutAndBox(game, *pizza); break;
    case PizzaState::box: Deliver(game); break;
    case PizzaState::tosh: fingers_.Wait(); break;
  }
}

void PlayerBot::Shape(GameManager& game, Pizza& pizza) {
  if (game.screenManager->GetCurrentScreen() != GameScreen::ingredients) {
    Navigate(game, GameScreen::ingredients);
    return;
  }
  DoughInputController* dough = pizza.doughInputController.get();
  for (int move = 0; move < 12 && dough && pizza.State == PizzaState::dough; ++move) {
    std::optional<DoughMovements> m = ShownMove(*dough);
    if (!m) {
      fingers_.Wait();
      continue;
    }
    // A careless hand swipes the wrong way now and then.
    if (Chance(skill_.wrongSwipe)) m = static_cast<DoughMovements>((static_cast<int>(*m) + 1) % 4);
    const Vector2 c = dough->centre();
    if (DoughInputController::IsCircle(*m)) {
      fingers_.Circle(c, 2.3f, *m == DoughMovements::cwCircle, Space::World, 1.05f, 0.7);
    } else {
      const Vector2 d = Direction(*m);
      fingers_.Drag({c - d * 2.7f, c + d * 3.2f}, Space::World, 0.2);
    }
    fingers_.WaitSeconds(0.8);  // the dough changes picture and the ribbon turns
  }
  WaitFor([&pizza] { return pizza.State != PizzaState::dough; }, 3, "the dough to be shaped");
}

void PlayerBot::Top(GameManager& game, Pizza& pizza) {
  const EnumMask order = pizzaOrder_;
  IngredientShelf* shelf = game.ingredientManager ? game.ingredientManager->ingredientShelf.get() : nullptr;
  if (!shelf) return;
  auto openDrawer = [&](IngredientType type) {
    IngredientDrawer* drawer = shelf->Drawer(type);
    if (!drawer || !drawer->IsInteractuable()) return false;
    fingers_.Tap(At(drawer->transform()), Space::World);
    return true;
  };
  const Vector2 c = At(pizza.transform());
  // The rub covers the middle of the pizza, less of it the less careful the player.
  const float half = 2.0f * std::sqrt(std::max(0.05f, skill_.coverage));
  for (IngredientType spread : {IngredientType::Sauce, IngredientType::Cheese})
    if (order.Get(static_cast<int>(spread)) && openDrawer(spread))
      fingers_.Rub(engine::Rect::MinMax(c - Vector2{half, half}, c + Vector2{half, half}), Space::World, 6, 1.5);

  std::vector<IngredientType> toppings;
  for (int t = static_cast<int>(IngredientType::Peperoni); t < static_cast<int>(IngredientType::Count); ++t) {
    const bool ordered = order.Get(t);
    if (ordered ? !Chance(skill_.missTopping) : Chance(skill_.extraTopping / 4))
      toppings.push_back(static_cast<IngredientType>(t));
  }
  const int needed = game.satisfactionManager ? game.satisfactionManager->settings._normalAmountMin : 5;
  const int pieces = std::max(1, static_cast<int>(std::round(static_cast<float>(needed) * skill_.pieceShare)));
  int ring = 0;
  for (IngredientType type : toppings) {
    if (!openDrawer(type)) continue;
    // Pieces spread over the pizza, a little apart, each topping on its own ring of places.
    const float radius = 0.6f + 0.55f * static_cast<float>(ring++ % 3);
    for (int i = 0; i < pieces; ++i) {
      const float a = (static_cast<float>(i) / static_cast<float>(pieces) + 0.13f * static_cast<float>(ring)) * 360;
      fingers_.Tap(c + Vector2{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)} * radius, Space::World);
    }
  }
}

void PlayerBot::Bake(GameManager& game, Pizza& pizza) {
  if (game.screenManager->GetCurrentScreen() != GameScreen::oven && !Navigate(game, GameScreen::oven)) return;
  if (!pizza.isInsideOven()) {
    ScreenManager* screens = game.screenManager.get();
    if (!WaitFor([&pizza,
                  screens] { return pizza.State == PizzaState::oven && !pizza.resetingPosition() && !screens->Locked; },
                 3, "the pizza to settle by the ovens"))
      return;
    ovenTable_ = At(pizza.transform());
    Oven* oven = game.ovenSelector ? game.ovenSelector->GetFirstFreeOven() : nullptr;
    if (!oven) {
      WaitFor([&game] { return game.ovenSelector->GetFirstFreeOven() != nullptr; }, 1, "a free oven");
      return;
    }
    fingers_.Drag({ovenTable_, At(oven->_coll->transform()) + oven->_coll->offset}, Space::World, 0.3);
    if (!WaitFor([&pizza] { return pizza.isInsideOven(); }, 1, "the pizza to go into the oven")) return;
  }
  const bool burn = Chance(skill_.burn);
  const ToastLevel wanted = burn ? ToastLevel::quemada : ToastLevel::tostada;
  // The stone oven's bellows bake a raw pizza faster: tapped about ten times a second.
  auto* stone = dynamic_cast<StoneOven*>(pizza.currentOven());
  const double until = Now() + (burn ? 40 : 20);
  waitingFor_ = burn ? "the pizza to burn" : "the pizza to bake";
  while (pizza.GetToastLevel() < wanted && Now() < until && !fingers_.quitting()) {
    Fuelle* bellows = stone ? stone->fuelle.get() : nullptr;
    if (bellows && bellows->isFuelleActive() && pizza.GetToastLevel() == ToastLevel::cruda) {
      fingers_.Tap(At(bellows->_fuelleCollider->transform()) + bellows->_fuelleCollider->offset, Space::World);
      fingers_.Wait(4);
    } else {
      fingers_.Wait();
    }
  }
  if (!burn && Chance(skill_.lateOven)) fingers_.WaitSeconds(Uniform(0, skill_.lateSeconds));
  fingers_.Drag({At(pizza.transform()), ovenTable_}, Space::World, 0.3);
  fingers_.WaitSeconds(0.5);
}

void PlayerBot::CutAndBox(GameManager& game, Pizza& pizza) {
  if (game.screenManager->GetCurrentScreen() != GameScreen::delivery && !Navigate(game, GameScreen::delivery)) return;
  if (!WaitFor([&pizza] { return pizza.State != PizzaState::cut || pizza.cutStation->activeSelf(); }, 3,
               "the cutting station"))
    return;
  auto* cutter = pizza.cutStation ? pizza.cutStation->GetComponent<CutInputController>() : nullptr;
  if (!cutter || cutter->currentCutType == CutType::Count) return;
  const size_t type = static_cast<size_t>(cutter->currentCutType);
  const Vector2 centre = At(cutter->transform());
  for (size_t line = 0; line < cutter->ghostCutSprites[type].size() && pizza.State == PizzaState::cut; ++line) {
    if (cutter->IsLineCut(static_cast<int>(line))) continue;
    // Along the ghost line, from past the crust on one side to past it on the other.
    float deg = cutter->ghostCutSprites[type][line]->transform()->eulerAngles().z;
    if (Chance(skill_.wrongSwipe)) deg += Uniform(-40, 40);
    const Vector2 d{std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)};
    fingers_.Drag({centre + d * 3.0f, centre - d * 3.0f}, Space::World, 0.15);
    WaitFor([cutter] { return !cutter->confirming(); }, 2, "the cut to be confirmed");
    fingers_.WaitSeconds(0.1);
  }
  WaitFor([&game] { return game.DeliveryBox && game.DeliveryBox->closed() && game.DeliveryBox->draggable(); }, 3,
          "the box to close");
}

void PlayerBot::Deliver(GameManager& game) {
  if (game.screenManager->GetCurrentScreen() != GameScreen::delivery && !Navigate(game, GameScreen::delivery)) return;
  DeliverBox* box = game.DeliveryBox.get();
  if (!box || !WaitFor([box] { return box->closed() && box->draggable(); }, 3, "the box to close")) return;
  Client* customer = CustomerFor(game, pizzaOrder_);
  if (!customer) {
    // The customer it was for has gone: the box goes to whoever is tapped next.
    for (const auto& slot : game.clientManager->_clients)
      if (slot && slot->Popped() && slot->clickable() && Visible(slot.get())) {
        fingers_.Tap(BodyOf(*slot), Space::World);
        WaitFor([&slot] { return !slot->shownBubble(); }, 5, "the order bubble to close into the paper");
        customer = CustomerFor(game, pizzaOrder_);
        break;
      }
    if (!customer) {
      waitingFor_ = "a customer to hand the box to";
      fingers_.Wait();
      return;
    }
  }
  const Vector2 from = At(box->transform());
  const Vector2 to = BodyOf(*customer);
  fingers_.Drag({from, (from + to) * 0.5f, to}, Space::World, 0.4);
  WaitFor([&game] { return !game.activePizza; }, 3, "the box to be taken");
}

}  // namespace bot
