#include "game/kitchen/screen_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "game/kitchen/clients_screen_trickery.h"
#include "game/kitchen/cook_postures.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/deliver_box.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/pizza.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

enum class Nav { Dough, Oven, Back, Box };
using NavSet = std::set<Nav>;

std::string Describe(const NavSet& set) {
  static const char* names[] = {"dough", "oven", "back", "box"};
  std::string s = "{";
  for (Nav n : set) s += std::string(s.size() > 1 ? ", " : "") + names[static_cast<int>(n)];
  return s + "}";
}

PopButton* NavButton(const std::string& name, engine::Transform* canvas, bool fromLeft) {
  auto* go = GameObject::CreateWith<RectTransform>(name, canvas);
  go->SetActive(false);
  static_cast<RectTransform*>(go->transform())->SetSizeDelta({240, 220});
  go->AddComponent<engine::Button>();
  auto* pop = go->AddComponent<PopButton>();
  pop->_showFromLeft = fromLeft;
  go->SetActive(true);
  return pop;
}

// The kitchen reduced to what the screens work with: the camera with the cook on it, the
// customers' screen, two ovens (the first is the free one), the four buttons, the order paper, and a game
// controller that holds them but does not start, so that nothing wires the rules but the test.
void RegisterScreensScene() {
  engine::SceneManager::RegisterScene("ScreensTest", [] {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* cookObject = GameObject::Create("Cook", cameraObject->transform());
    auto* cook = cookObject->AddComponent<CookPostures>();
    cook->settings.ingredientsPos = 4.75f;

    auto* delivery = GameObject::Create("Delivery screen");
    delivery->transform()->SetLocalPosition({0, 0.5f, 2});
    auto* trickery = delivery->AddComponent<ClientsScreenTrickery>();

    auto* ovens = GameObject::Create("Ovens");
    auto* selector = ovens->AddComponent<OvenSelector>();
    Oven* first = GameObject::Create("Oven", ovens->transform())->AddComponent<Oven>();
    Oven* second = GameObject::Create("Oven", ovens->transform())->AddComponent<Oven>();
    selector->_ovens[static_cast<size_t>(OvenType::stone)] = {first, second};

    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<engine::Canvas>()->transform();
    PopButton* toDough = NavButton("To table", canvas, false);
    PopButton* toOven = NavButton("To ovens", canvas, false);
    PopButton* toIngredients = NavButton("Back to table", canvas, true);
    PopButton* toBox = NavButton("To box", canvas, false);

    auto* paper = GameObject::CreateWith<RectTransform>("Order paper", canvas);
    auto* orders = paper->AddComponent<OrderManager>();
    orders->order = paper->AddComponent<Order>();

    auto* managers = GameObject::Create("Game managers");
    managers->SetActive(false);
    auto* game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    auto* screens = managers->AddComponent<ScreenManager>();
    game->screenManager = screens;
    game->mainCamera = camera;
    game->cook = cook;
    game->ovenSelector = selector;
    game->orderManager = orders;
    game->deliverBoxTemplate = {"Box", [](GameObject& go) { go.AddComponent<DeliverBox>(); }};
    screens->_clientsScreenTrickery = trickery;
    screens->toDoughButton = toDough;
    screens->toOvenButton = toOven;
    screens->toIngredientsButton = toIngredients;
    screens->toBoxButton = toBox;
    managers->SetActive(true);
  });
}

class ScreenManagerTest : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterScreensScene();
    h.LoadScene("ScreensTest");
    h.Step();
    game = GameManager::Instance();
    screens = h.Find<ScreenManager>();
    ASSERT_NE(screens, nullptr);
    camera = game->mainCamera->transform();
    trickery = h.Find<ClientsScreenTrickery>();
    firstOven = game->ovenSelector->GetOven(OvenType::stone, 0);
    secondOven = game->ovenSelector->GetOven(OvenType::stone, 1);
    order = game->orderManager->order;
    screens->OnStartChangeScreen.Subscribe([this](GameScreen s) { starts.push_back(s); });
    screens->OnEndChangeScreen.Subscribe([this](GameScreen s) { ends.push_back(s); });
  }

  // Longer than a camera move and a button's slide.
  void Settle() { h.StepSeconds(0.6); }
  void MoveTo(GameScreen screen) {
    screens->GoToScreen(screen);
    Settle();
  }
  // A new dough with its toppings controller, announced the way the game controller does.
  Pizza* Spawn() {
    auto* go = GameObject::Create("Pizza", camera);
    go->SetActive(false);
    auto* pizza = go->AddComponent<Pizza>();
    pizza->ingredientInputController =
        GameObject::Create("Toppings", go->transform())->AddComponent<IngredientInputController>();
    go->SetActive(true);
    game->activePizza = pizza;
    game->OnSpawnPizza.Raise(pizza);
    h.Step();
    return pizza;
  }
  // On the oven screen, come from the table.
  void AtTheOvens() {
    MoveTo(GameScreen::ingredients);
    MoveTo(GameScreen::oven);
  }
  NavSet Shown() const {
    NavSet set;
    if (screens->toDoughButton->isShown()) set.insert(Nav::Dough);
    if (screens->toOvenButton->isShown()) set.insert(Nav::Oven);
    if (screens->toIngredientsButton->isShown()) set.insert(Nav::Back);
    if (screens->toBoxButton->isShown()) set.insert(Nav::Box);
    return set;
  }
  float CameraX() const { return camera->position().x; }

  forno_test::Harness h;
  GameManager* game = nullptr;
  ScreenManager* screens = nullptr;
  engine::Transform* camera = nullptr;
  ClientsScreenTrickery* trickery = nullptr;
  Oven* firstOven = nullptr;
  Oven* secondOven = nullptr;
  Order* order = nullptr;
  std::vector<GameScreen> starts, ends;
};

TEST_F(ScreenManagerTest, StartsOnTheCounterWithNoMoveBehindIt) {
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::delivery);
  EXPECT_EQ(screens->prevScreen(), GameScreen::Count);
  EXPECT_FALSE(screens->Locked);
  EXPECT_EQ(camera->position(), (Vector3{0, 0, -10}));
  EXPECT_EQ(Shown(), NavSet{});
}

TEST_F(ScreenManagerTest, AForwardMoveIsLockedWhileItSlidesAndMovesTheCookAlong) {
  screens->NextScreen();
  EXPECT_TRUE(screens->Locked);
  h.StepSeconds(screens->settings.screenChangeTime / 2);
  EXPECT_TRUE(screens->Locked);
  EXPECT_GT(CameraX(), 0);
  EXPECT_LT(CameraX(), 15);
  EXPECT_EQ(starts, std::vector<GameScreen>{GameScreen::ingredients});
  EXPECT_TRUE(ends.empty());
  Settle();
  EXPECT_FALSE(screens->Locked);
  EXPECT_EQ(camera->position(), (Vector3{15, 0, -10}));
  EXPECT_EQ(ends, std::vector<GameScreen>{GameScreen::ingredients});
  EXPECT_EQ(screens->prevScreen(), GameScreen::delivery);
  EXPECT_FLOAT_EQ(game->cook->transform()->localPosition().x, 4.75f);
}

TEST_F(ScreenManagerTest, TheMoveOnFromTheOvensGoesRoundToTheCounter) {
  AtTheOvens();
  starts.clear(), ends.clear();
  screens->NextScreen();
  h.StepSeconds(screens->settings.screenChangeTime / 2);
  // Past the ovens, where the counter waits in its borrowed place.
  EXPECT_GT(CameraX(), 30);
  EXPECT_FLOAT_EQ(trickery->transform()->localPosition().x, 45);
  EXPECT_TRUE(screens->aTrickeryHasOcurred());
  Settle();
  EXPECT_EQ(camera->position(), (Vector3{0, 0, -10}));
  EXPECT_EQ(trickery->transform()->localPosition(), (Vector3{0, 0.5f, 2}));
  EXPECT_FALSE(screens->aTrickeryHasOcurred());
  EXPECT_EQ(starts, std::vector<GameScreen>{GameScreen::delivery});
  EXPECT_EQ(ends, std::vector<GameScreen>{GameScreen::delivery});
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::delivery);
  EXPECT_EQ(screens->prevScreen(), GameScreen::oven);
  EXPECT_FALSE(screens->Locked);
}

TEST_F(ScreenManagerTest, GoingToTheScreenAlreadyShownDoesNothing) {
  MoveTo(GameScreen::ingredients);
  starts.clear(), ends.clear();
  screens->GoToScreen(GameScreen::ingredients);
  EXPECT_FALSE(screens->Locked);
  Settle();
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(screens->prevScreen(), GameScreen::delivery);
  EXPECT_EQ(camera->position(), (Vector3{15, 0, -10}));
}

TEST_F(ScreenManagerTest, GoingStraightToTheTableFromTheOvensSlidesBack) {
  AtTheOvens();
  screens->GoToScreen(GameScreen::delivery);
  Settle();
  EXPECT_EQ(camera->position(), (Vector3{0, 0, -10}));
  EXPECT_FALSE(screens->aTrickeryHasOcurred()) << "only the move on from the ovens borrows the counter";
  EXPECT_EQ(screens->prevScreen(), GameScreen::oven);
}

TEST_F(ScreenManagerTest, AMoveAskedForDuringAnotherFinishesTheFirstAndEndsWhereAskedLast) {
  screens->NextScreen();
  h.Step();
  screens->GoToScreen(GameScreen::oven);
  Settle();
  EXPECT_EQ(starts, (std::vector<GameScreen>{GameScreen::ingredients, GameScreen::oven}));
  EXPECT_EQ(ends, (std::vector<GameScreen>{GameScreen::ingredients, GameScreen::oven}));
  EXPECT_EQ(camera->position(), (Vector3{30, 0, -10}));
  EXPECT_EQ(screens->prevScreen(), GameScreen::ingredients);
  EXPECT_FALSE(screens->Locked);
}

TEST_F(ScreenManagerTest, MovesToNowhereAreRefusedWithAWarning) {
  screens->PrevScreen();
  screens->GoToScreen(GameScreen::Count);
  Settle();
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::delivery);
  EXPECT_FALSE(screens->Locked);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "ScreenManager"), 2);
}

TEST_F(ScreenManagerTest, NoRuleAppliesBeforeTheRulesAreWired) {
  Pizza* pizza = Spawn();
  AtTheOvens();
  firstOven->OnInsertPizza.Raise(firstOven);
  pizza->Burn(firstOven);
  firstOven->OnExitPizza.Raise(firstOven);
  Settle();
  EXPECT_EQ(Shown(), NavSet{});

  screens->SubscribeToEvents();
  firstOven->OnExitPizza.Raise(firstOven);
  Settle();
  EXPECT_TRUE(screens->toBoxButton->isShown());
}

TEST_F(ScreenManagerTest, PressingAButtonMovesTheKitchenItsWay) {
  screens->toDoughButton->SetShow();
  screens->toDoughButton->Press();
  Settle();
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::ingredients);
  MoveTo(GameScreen::oven);
  screens->toIngredientsButton->SetShow();
  screens->toIngredientsButton->Press();
  Settle();
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::ingredients);
  EXPECT_EQ(screens->prevScreen(), GameScreen::oven);
}

// ---- The automatic button rules ----

struct RuleCase {
  const char* name;
  std::function<void(ScreenManagerTest&)> arrange;
  std::function<void(ScreenManagerTest&)> trigger;
  NavSet shown;  // the buttons offered afterwards; the others are put away
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ScreenRules : public ScreenManagerTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ScreenRules, ShowAndHideTheButtons) {
  screens->SubscribeToEvents();
  GetParam().arrange(*this);
  Settle();
  GetParam().trigger(*this);
  Settle();
  EXPECT_EQ(Describe(Shown()), Describe(GetParam().shown));
}

void Next(ScreenManagerTest& t) { t.screens->NextScreen(); }
void Prev(ScreenManagerTest& t) { t.screens->PrevScreen(); }
void PizzaAtTheOvens(ScreenManagerTest& t) {
  t.Spawn();
  t.AtTheOvens();
}
void PizzaOnTheTable(ScreenManagerTest& t) {
  t.Spawn();
  t.MoveTo(GameScreen::ingredients);
}
void PlaceATopping(ScreenManagerTest& t) {
  IngredientInputController* toppings = t.game->activePizza->ingredientInputController.get();
  toppings->OnPlaceIngredient.Raise(toppings);
}
void IntoTheOven(ScreenManagerTest& t) { t.firstOven->OnInsertPizza.Raise(t.firstOven); }
void OutOfTheOven(ScreenManagerTest& t) { t.firstOven->OnExitPizza.Raise(t.firstOven); }

void AcceptAnOrder(ScreenManagerTest& t) { t.order->SetUpAndAccept(EnumMask(0b1011)); }

const RuleCase kRules[] = {
    {"WiringTheRulesOffersNothingBeforeAnOrderShows", [](ScreenManagerTest&) {}, [](ScreenManagerTest&) {}, {}},
    {"AShownOrderOffersTheDoughButton", [](ScreenManagerTest&) {}, AcceptAnOrder, {Nav::Dough}},
    {"AnOrderShownAtTheOvensOffersTheDoughButtonThereToo",
     [](ScreenManagerTest& t) { t.AtTheOvens(); },
     AcceptAnOrder,
     {Nav::Back, Nav::Dough}},
    {"LeavingTheCounterPutsTheDoughButtonAway",
     [](ScreenManagerTest& t) { t.screens->toDoughButton->SetShow(); },
     Next,
     {}},
    {"ArrivingAtTheOvensOffersTheWayBackAndPutsTheOvenButtonAway",
     [](ScreenManagerTest& t) {
       t.MoveTo(GameScreen::ingredients);
       t.screens->toOvenButton->SetShow();
     },
     Next,
     {Nav::Back}},
    {"APlacedToppingOffersTheOvens", PizzaOnTheTable, PlaceATopping, {Nav::Oven}},
    {"ADestroyedPizzasToppingsOfferNothing",
     [](ScreenManagerTest& t) {
       PizzaOnTheTable(t);
       t.game->OnDestroyPizza.Raise(t.game->activePizza.get());
     },
     PlaceATopping,
     {}},
    {"BackAtTheTableWithThePizzaOffersTheOvensAgain", PizzaAtTheOvens, Prev, {Nav::Oven}},
    {"BackAtTheTableWithAThrownAwayPizzaOffersNothing",
     [](ScreenManagerTest& t) {
       PizzaAtTheOvens(t);
       t.game->activePizza->Tosh();
     },
     [](ScreenManagerTest& t) { t.screens->GoToScreen(GameScreen::ingredients); },
     {}},
    {"BackAtTheTableWithNoPizzaOffersNothing", [](ScreenManagerTest& t) { t.AtTheOvens(); }, Prev, {}},
    {"OnFromTheOvensPutsTheWayBackAndTheBoxButtonAway",
     [](ScreenManagerTest& t) {
       t.AtTheOvens();
       t.screens->toBoxButton->SetShow();
     },
     Next,
     {}},
    {"APizzaGoingIntoTheOvenPutsTheWayBackAway", PizzaAtTheOvens, IntoTheOven, {}},
    {"ARawPizzaComingOutOffersTheWayBack",
     [](ScreenManagerTest& t) {
       PizzaAtTheOvens(t);
       IntoTheOven(t);
     },
     OutOfTheOven,
     {Nav::Back}},
    {"ABakedOrBurntPizzaComingOutOffersTheBox",
     [](ScreenManagerTest& t) {
       PizzaAtTheOvens(t);
       IntoTheOven(t);
       t.game->activePizza->Burn(t.firstOven);
     },
     OutOfTheOven,
     {Nav::Box}},
    {"OnlyTheOvenFreeWhenTheRulesWereWiredIsFollowed",
     [](ScreenManagerTest& t) {
       PizzaAtTheOvens(t);
       t.game->activePizza->Burn(t.firstOven);
     },
     [](ScreenManagerTest& t) { t.secondOven->OnExitPizza.Raise(t.secondOven); },
     {Nav::Back}},
};

INSTANTIATE_TEST_SUITE_P(Table, ScreenRules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace forno_test
