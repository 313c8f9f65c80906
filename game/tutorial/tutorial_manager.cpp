/*
 * Runs four tutorials (first pizza, store, burning pizza, taking money) as chains of event
 * subscriptions: a typical step points a hand at something and subscribes to the event that ends
 * it, and that handler disconnects and starts the next step. The first pizza's chain passes
 * through step_, with second_ and third_ for side events and toss_ for a thrown-away pizza; the
 * other tutorials hold connections of their own, so they can run beside it. Both hands share
 * _handSeq, so pointing with one stops the other's loop. Awake loads what is done, Start arms the
 * rest, and a finished tutorial sets its bit.
 */
#include "game/tutorial/tutorial_manager.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_scroll_view.h"
#include "game/core/ads_central.h"
#include "game/core/game_manager.h"
#include "game/customers/client.h"
#include "game/customers/client_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_manager.h"
#include "game/customers/satisfaction_manager.h"
#include "game/day/clock.h"
#include "game/economy/money_pile.h"
#include "game/economy/money_spawner.h"
#include "game/economy/store_button.h"
#include "game/economy/store_manager.h"
#include "game/hud/pop_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/fuelle.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/stone_oven.h"
#include "game/pizza/cut_input_controller.h"
#include "game/pizza/dough_input_controller.h"
#include "game/pizza/ingredient_drawer.h"
#include "game/pizza/ingredient_input_controller.h"
#include "game/pizza/ingredient_manager.h"
#include "game/pizza/ingredient_shelf.h"
#include "game/pizza/pizza.h"
#include "game/pizza/pizza_spreadable.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/oven_fade.h"
#include "game/tutorial/tutorial_hand.h"
#include "services/firebase_events_launcher.h"
#include "shell/data_saver.h"

namespace Vorozedo {

using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kHandFade = 0.25f;
// How far above a customer's feet the hand taps.
constexpr float kAboveCustomer = 2;
// Seconds a store page takes to glide into place after its arrow is tapped.
constexpr float kPageGlide = 0.8f;

GameManager* Game() { return GameManager::Instance(); }

Vector3 At(Vector2 p) { return {p.x, p.y, 0}; }

Vector2 CanvasCentre(const engine::RectTransform* rect) {
  const auto corners = rect->GetCanvasCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

IngredientDrawer* DrawerOf(IngredientType type) {
  GameManager* game = Game();
  if (!game || !game->ingredientManager || !game->ingredientManager->ingredientShelf) return nullptr;
  return game->ingredientManager->ingredientShelf->Drawer(type);
}

}  // namespace

namespace {

// One bit for each tutorial type: four types give (1 << 4) - 1 = 15.
constexpr int kAllDone = (1 << static_cast<int>(TutorialType::Count)) - 1;

// The stored tutorial mask; bits beyond the tutorials' are a damaged store and are dropped
// (the manager's own load says so).
EnumMask StoredMask(bool complain = false) {
  const int raw = engine::ReadStoredInt(TutorialManager::PP_tutorialType, 0);
  if (complain && (raw < 0 || raw > kAllDone))
    engine::Log::Warning("TutorialManager: stored tutorial mask " + std::to_string(raw) +
                         " is outside 0-15; its four low bits are kept");
  // A stored 21 (binary 10101) loses its fifth bit and becomes 5.
  return EnumMask(raw & kAllDone);
}

}  // namespace

// Answers from the stored mask, not from the manager's own _mainTutorialDoneMask, so a newly set
// bit shows here once it has been written to the store.
bool TutorialManager::AllTutorialDoneS() { return StoredMask().Get() == kAllDone; }

bool TutorialManager::IsTutorialDoneS(TutorialType type) { return StoredMask().Get(static_cast<int>(type)); }

void TutorialManager::LoadMasks() {
  _mainTutorialDoneMask = StoredMask(true);
  _makePizzaTutorialPhaseDoneMask = EnumMask(engine::ReadStoredInt(PP_pizzaTutorialPhase, 0));
}

void TutorialManager::SaveMasks() const {
  engine::PlayerPrefs::SetInt(PP_tutorialType, _mainTutorialDoneMask.Get());
  engine::PlayerPrefs::SetInt(PP_pizzaTutorialPhase, _makePizzaTutorialPhaseDoneMask.Get());
}

void TutorialManager::Awake() {
  LoadMasks();
  if (AllTutorialsDone()) {
    gameObject()->SetActive(false);
    return;
  }
  if (worldHand) worldHand->SetAlpha(0);
  if (uiHand) uiHand->SetAlpha(0);
  for (Vorozedo::OvenFade* fade : {_electricOvenFade.get(), _stoneOvenFade.get()})
    if (fade) fade->gameObject()->SetActive(false);
  if (_moneyHand) _moneyHand->SetActive(false);
  if (_storeSwipe) _storeSwipe->SetActive(false);
  DataSaver::OnSavePreferences.Subscribe(this, [this] { SaveMasks(); });
}

// The tutorials are armed side by side, not one after another. An unfinished first pizza begins
// again at its first customer, whatever step it had reached before.
void TutorialManager::Start() {
  // Each tutorial not yet done starts listening for its occasion.
  if (!IsTutorialDone(TutorialType::makePizza)) StartMakePizzaTutorial();
  if (!IsTutorialDone(TutorialType::upgrades)) StartUpgradeTutorial();
  if (!IsTutorialDone(TutorialType::ovenBurn)) StartOvenBurnTutorial();
  if (!IsTutorialDone(TutorialType::takeMoney)) StartTakeMoneyTutorial();
}

void TutorialManager::OnDestroy() {
  // These loops call back into this object and its hands, so they must not outlive it.
  _handSeq.Kill();
  _moveFlechaAnim.Kill();
  _ovenBurnInvokeSequence.Kill();
}

Pizza* TutorialManager::pizza() const {
  GameManager* game = Game();
  return game ? game->activePizza.get() : nullptr;
}

// SINCE is a moment on the engine's clock, not a duration: 12 reported at time 20 gives 8 seconds.
// Callers that have no customer or pizza pass the present time, which gives 0.
void TutorialManager::Completed(const char* station, float since) {
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->TutorialCompleted(station, engine::Time::time() - since);
}

// ---- Common hand steps ----

void TutorialManager::StopHand() { _handSeq.Kill(); }

// The loop is stopped first, or it would go on moving and pressing the hand during the fade. The
// gesture is cleared at once, so it reads None while the hand is still fading.
void TutorialManager::FadeWorldHand() {
  StopHand();
  if (!worldHand) return;
  worldHand->gesture = {};
  worldHand->DOFade(0, kHandFade);
}

// NEXT waits out the fade of 0.25 seconds, because the steps that follow set the hand's alpha to 0
// when they place it and would cut the fade short.
void TutorialManager::FadeWorldHandAndContinueWith(void (TutorialManager::*next)()) {
  FadeWorldHand();
  Tweens::DelayedCall(kHandFade, [this, next] { (this->*next)(); }).SetTarget(this);
}

// Loops a tap at AT. DELAY is part of the loop, so a tap time of 1 with a delay of 0.5 repeats
// every 1.5 seconds, while the fade-in hangs on the start of the sequence and is not one of its
// looped steps. The scale is set at each call because the hand is shared and the step before may
// have left it mirrored.
void TutorialManager::PointWorld(Vector2 at, bool mirrored, float tapTime, float delay) {
  StopHand();
  if (!worldHand) return;
  TutorialHand* hand = worldHand;
  hand->transform()->SetPosition(At(at));
  hand->transform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  hand->SetAlpha(0);
  hand->gesture = {HandGesture::Kind::Tap, {at}, false};
  _handSeq = Tweens::Sequence()
                 .AppendInterval(delay)
                 .Append(hand->TapAnim(tapTime))
                 .SetLoops(-1)
                 .OnStart([hand] { hand->DOFade(1, kHandFade); })
                 .SetTarget(this);
}

// Loops a drag. TapMoveAnim leaves the hand faded out at TO, so each round first puts it back at
// FROM while it can't be seen; without that the second round would press and move on the spot.
void TutorialManager::DragWorld(Vector2 from, Vector2 to) {
  StopHand();
  if (!worldHand) return;
  TutorialHand* hand = worldHand;
  hand->transform()->SetPosition(At(from));
  hand->transform()->SetLocalScale({1, 1, 1});
  hand->SetAlpha(0);
  hand->gesture = {HandGesture::Kind::Drag, {from, to}, false};
  _handSeq = Tweens::Sequence()
                 .AppendCallback([hand, from] { hand->transform()->SetPosition(At(from)); })
                 .Append(hand->TapMoveAnim(1, engine::DOMove(hand->transform(), At(to), 1)))
                 .SetLoops(-1)
                 .OnStart([hand] { hand->DOFade(1, kHandFade); })
                 .SetTarget(this);
}

void TutorialManager::PointUI(engine::Component* element, bool mirrored, float xShift) {
  StopHand();
  if (!uiHand || !element) return;
  TutorialHandUI* hand = uiHand;
  const Vector2 centre = CanvasCentre(static_cast<engine::RectTransform*>(element->transform()));
  // The shift moves the picture alone: with the centre at x 200 and a shift of 40 the hand stands
  // at 160, while the gesture keeps 200, the thing pointed at.
  const Vector2 at = centre - Vector2{xShift, 0};
  hand->SetAlpha(0);
  hand->gesture = {HandGesture::Kind::Tap, {centre}, false};
  _handSeq = Tweens::Sequence()
                 .AppendInterval(1)
                 .Append(hand->TapAnim(1))
                 .SetLoops(-1)
                 .OnStart([hand, at, mirrored] {
                   hand->transform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
                   static_cast<engine::RectTransform*>(hand->transform())->SetAnchoredPosition(at);
                   hand->DOFade(1, kHandFade);
                 })
                 .SetTarget(this);
}

void TutorialManager::FadeUIHand() {
  StopHand();
  if (!uiHand) return;
  TutorialHandUI* hand = uiHand;
  hand->gesture = {};
  // The scale is set straight after the fade has completed, since a mirrored hand would otherwise
  // flip over while still visible.
  hand->DOFade(0, kHandFade).OnComplete([hand] { hand->transform()->SetLocalScale({1, 1, 1}); });
}

// One step on a button: points at it and runs NEXT once it hides. It takes over step_, so callers
// disconnect their own step first; a null button leaves NEXT waiting for nothing.
void TutorialManager::PointButton(PopButton* button, void (TutorialManager::*next)()) {
  if (!button) return;
  // Half the button's width: from x 100 to 180 the shift is 40, which puts the hand at 140 - 40 =
  // 100, the left edge.
  const auto corners = static_cast<engine::RectTransform*>(button->transform())->GetCanvasCorners();
  // Mirrored, the hand reaches in from the button's left.
  PointUI(button, true, (corners[2].x - corners[0].x) * 0.5f);
  // The press ends the step: the hand fades, is set straight, and the next step waits.
  step_ = button->OnHide.Subscribe(this, [this, next](PopButton*) {
    // Must come before NEXT, which may store the following step's subscription in step_;
    // disconnecting afterwards would cut that new step off.
    step_.Disconnect();
    FadeUIHand();
    (this->*next)();
  });
}

// ---- The first pizza ----

void TutorialManager::StartMakePizzaTutorial() {
  GameManager* game = Game();
  if (!game) return;
  if (game->clock) game->clock->SetDayTime(settings._tutorialDayTime);
  // Subscribed here, before the door's handler can call TutorialClient, so that the customer's
  // entry isn't missed.
  if (game->clientManager)
    step_ = game->clientManager->OnClientEnter.Subscribe(this, &TutorialManager::StartSelectClient);
  if (game->doorOpening)
    second_ = game->doorOpening->OnOpen.Subscribe(this, [this] {
      second_.Disconnect();
      StartTutorialDay();
    });
}

void TutorialManager::StartTutorialDay() {
  engine::Log::Info("in tuto");
  GameManager* game = Game();
  if (game && game->clientManager) game->clientManager->TutorialClient();
  if (AdsCentral* ads = AdsCentral::Instance()) ads->ShowBanner();
}

void TutorialManager::StartSelectClient(Client* client) {
  step_.Disconnect();
  if (!client) return;
  PointWorld(client->transform()->position().xy() + Vector2{0, kAboveCustomer});
  step_ = Game()->clientManager->OnClientSelected.Subscribe(this, &TutorialManager::EndSelectClient);
}

// Whichever customer is selected ends the step, not just the one the hand points at, and the time
// reported runs from that customer's appearance.
void TutorialManager::EndSelectClient(Client* client) {
  step_.Disconnect();
  FadeWorldHand();
  Completed("client", client ? client->timeOfAppearance : engine::Time::time());
  GameManager* game = Game();
  ScreenManager* screens = game->screenManager;
  if (!screens || !screens->toDoughButton) return;
  PopButton* toDough = screens->toDoughButton;
  // Two events in a row: the order's showing brings the button out, and the button's own showing
  // starts the next step, so the hand has a button to point at.
  if (Order* order = game->orderManager ? game->orderManager->order.get() : nullptr)
    second_ = order->OnShow.Subscribe(this, [this, toDough](Order*) {
      second_.Disconnect();
      toDough->Show();
    });
  step_ = toDough->OnShow.Subscribe(this, &TutorialManager::StartGoToDough);
}

void TutorialManager::StartGoToDough(PopButton* button) {
  step_.Disconnect();
  PointButton(button, &TutorialManager::StartTakeDough);
}

void TutorialManager::StartTakeDough() {
  // The worktable's dough button is pointed at too, so the way on is never a guess.
  GameManager* game = Game();
  if (game->doughButton) PointWorld(game->doughButton->transform()->position().xy(), false, 1, 0.5f);
  step_ = game->OnSpawnPizza.Subscribe(this, [this](Pizza* pizza) {
    step_.Disconnect();
    FadeWorldHand();
    if (!pizza) return;
    step_ = pizza->OnStartDough.Subscribe(this, &TutorialManager::StartDough);
    // Unlike step_, this connection stays through the steps that follow, until EndDeliver, so a
    // pizza thrown away at any of them leads back to the dough.
    toss_ = pizza->OnTosh.Subscribe(this, &TutorialManager::RestartAtDough);
  });
}

// Can be entered from any step between dough and delivery, so it drops the connections of
// whichever one was running. A listener left over would drive its old step beside the restarted
// chain.
void TutorialManager::RestartAtDough(Pizza*) {
  toss_.Disconnect();
  step_.Disconnect();
  second_.Disconnect();
  third_.Disconnect();
  _moveFlechaAnim.Kill();
  FadeWorldHand();
  FadeUIHand();
  // A drawer opened by StartSelectIngredient is shut when its topping is picked. A toss before
  // that would leave it open, and which one is not known here, so the three taught ones are shut.
  for (IngredientType taught : {IngredientType::Sauce, IngredientType::Cheese, IngredientType::Ham})
    if (IngredientDrawer* drawer = DrawerOf(taught)) drawer->Interactuable(false);
  ScreenManager* screens = Game()->screenManager;
  if (!screens || screens->GetCurrentScreen() == GameScreen::ingredients || !screens->toIngredientsButton) {
    StartTakeDough();
    return;
  }
  // Thrown away at the ovens: the way back to the table comes first.
  PopButton* back = screens->toIngredientsButton;
  step_ = back->OnShow.Subscribe(this, [this](PopButton* button) {
    step_.Disconnect();
    PointButton(button, &TutorialManager::StartTakeDough);
  });
  // Subscribed first, so the showing is caught even when it is raised from within Show.
  back->Show();
}

void TutorialManager::StartDough(Pizza* pizza) {
  step_.Disconnect();
  DoughInputController* dic = pizza ? pizza->doughInputController.get() : nullptr;
  if (!dic) return;
  // The tutorial's own movement listeners report the moves as the tutorial's.
  dic->OnStartMovement.Unsubscribe(dic, &DoughInputController::SendMoveStarted);
  dic->OnEndMovement.Unsubscribe(dic, &DoughInputController::SendMoveCompleted);
  second_ = dic->OnStartMovement.Subscribe(this, &TutorialManager::ShowDoughFlecha);
  third_ = dic->OnEndMovement.Subscribe(this, &TutorialManager::HideDoughFlecha);
  step_ = pizza->OnEndDough.Subscribe(this, &TutorialManager::EndDough);
  // A movement may already be under way when these listeners are attached. Its start event has
  // passed by then, so the hand is started directly.
  if (dic->isCheckingMovement()) ShowDoughFlecha(dic);
}

void TutorialManager::ShowDoughFlecha(DoughInputController* dic) {
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DoughMoveStartedEvent(DoughMovementName(dic->currentMovementType), true);
  // This loop is kept apart from _handSeq, so StopHand does not reach it and it needs its own
  // Kill.
  _moveFlechaAnim.Kill();
  if (!worldHand) return;
  TutorialHand* hand = worldHand;
  const Vector2 centre = dic->centre();
  const Vector2 d = dic->currentMovement().initDirection;
  const float duration = settings._flechaAnimDuration;
  hand->transform()->SetLocalScale({1, 1, 1});
  if (DoughInputController::IsCircle(dic->currentMovementType)) {
    // The sign picks both the starting side and the sense of turning. For d.x = -1 the radius is 2
    // and the hand goes from the right over the top, anticlockwise; for d.x = 1 the radius is -2
    // and the angle is negated too, so it goes from the left over the top, clockwise.
    const float s = d.x < 0 ? 1.0f : -1.0f;
    const float radius = 2 * s;
    hand->gesture = {HandGesture::Kind::Circle, {centre, {std::fabs(radius), 0}}, d.x > 0};
    auto place = [this, hand, centre, radius, s] {
      hand->transform()->SetPosition(At(centre + Vector2{radius * std::cos(s * _doughRotationRadians),
                                                         radius * std::sin(s * _doughRotationRadians)}));
    };
    auto angle = [this](float end, float time, Ease ease) {
      return Tweens::To([this] { return _doughRotationRadians; }, [this](float a) { _doughRotationRadians = a; }, end,
                        time)
          .SetEase(ease);
    };
    // Two turns a round, the first gathering speed and the second losing it. The angle goes back
    // to 0 between them without a jump, since 0 and 2 pi are the same point. With a duration of 1
    // a round lasts 0.5 + 1 + 1 + 0.5 = 3 seconds. The sequence tweens just the angle; the hand is
    // placed from it on update.
    _moveFlechaAnim = Tweens::Sequence()
                          .AppendCallback([hand] { hand->Tap(); })
                          .AppendInterval(duration * 0.5f)
                          .AppendCallback([this] { _doughRotationRadians = 0; })
                          .Append(angle(2 * engine::kPi, duration, Ease::InQuad))
                          .AppendCallback([this] { _doughRotationRadians = 0; })
                          .Append(angle(2 * engine::kPi, duration, Ease::OutQuad))
                          .AppendCallback([hand] { hand->Untap(); })
                          .AppendInterval(duration * 0.5f)
                          .SetLoops(-1)
                          .OnStart([hand, centre, radius] {
                            hand->transform()->SetPosition(At(centre + Vector2{0, radius}));
                            hand->DOFade(1, kHandFade);
                          })
                          .OnUpdate(place)
                          .OnKill([hand] { hand->DOFade(0, kHandFade); })
                          .SetTarget(this);
    return;
  }
  // Stays zero without two usable waypoints that lie apart; FROM and TO are then both the centre
  // and the hand presses in place.
  Vector2 u{};
  const auto& points = dic->linearMovementWaypoints();
  if (points.size() >= 2 && points[0] && points[1]) {
    // The waypoints' parent is turned to the movement's direction before the points are read,
    // because the stroke is taken from their world positions; read earlier, they would give the
    // parent's former direction. A direction of (0, 1) turns it to 90 degrees.
    if (engine::Transform* parent = points[0]->parent())
      parent->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
    const Vector2 along = points[1]->position().xy() - points[0]->position().xy();
    if (along.magnitude() > 0.00001f) u = along.normalized();
  }
  // With a length of 4, a centre at (0, 0) and u = (1, 0) the stroke runs from (-2, 0) to (2, 0).
  const float half = settings._flechaAnimMoveDist * 0.5f;
  const Vector2 from = centre - u * half, to = centre + u * half;
  hand->gesture = {HandGesture::Kind::Drag, {from, to}, false};
  hand->transform()->SetPosition(At(from));
  // The fades belong to the round here, so the jump back to FROM happens while the hand is out of
  // sight. With a duration of 1 a round lasts 0.25 + 0.5 + 1 + 0.25 + 0.5 = 2.5 seconds.
  _moveFlechaAnim = Tweens::Sequence()
                        .AppendCallback([hand, from] { hand->transform()->SetPosition(At(from)); })
                        .Append(hand->DOFade(1, kHandFade))
                        .AppendCallback([hand] { hand->Tap(); })
                        .AppendInterval(duration * 0.5f)
                        .Append(engine::DOMove(hand->transform(), At(to), duration).SetEase(Ease::InOutQuad))
                        .AppendCallback([hand] { hand->Untap(); })
                        .Append(hand->DOFade(0, kHandFade))
                        .AppendInterval(duration * 0.5f)
                        .SetLoops(-1)
                        .SetTarget(this);
}

// Runs at the end of each movement, not of the dough: the listeners stay connected, and the next
// movement's start builds a new loop.
void TutorialManager::HideDoughFlecha(DoughInputController* dic) {
  _moveFlechaAnim.Kill();
  if (worldHand) worldHand->gesture = {};
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DoughMoveCompletedEvent(DoughMovementName(dic->currentMovementType), true);
}

void TutorialManager::EndDough(Pizza* pizza) {
  step_.Disconnect();
  second_.Disconnect();
  third_.Disconnect();
  _moveFlechaAnim.Kill();
  FadeWorldHand();
  Completed("dough", pizza ? pizza->SpawnTimeStamp : engine::Time::time());
  StartSelectIngredient(IngredientType::Sauce, true, &TutorialManager::StartSpreadSauce);
}

// Opens the drawer of TYPE and waits until that topping is selected; another selection leaves the
// step waiting. The drawer is shut again before NEXT. EndDough enters here with sauce, and each
// spread step then leads to the following topping: cheese, then ham. With no drawer the chain
// ends, with an error in the log.
void TutorialManager::StartSelectIngredient(IngredientType type, bool mirrored, void (TutorialManager::*next)()) {
  IngredientDrawer* drawer = DrawerOf(type);
  IngredientManager* ingredients = Game()->ingredientManager;
  if (!drawer || !ingredients) {
    engine::Log::Error("TutorialManager: no drawer for the taught topping; the tutorial stops here");
    return;
  }
  drawer->Interactuable(true);
  PointWorld(drawer->transform()->position().xy(), mirrored);
  step_ = ingredients->OnSelected.Subscribe(this, [this, type, drawer, next](IngredientType selected) {
    if (selected != type) return;
    step_.Disconnect();
    drawer->Interactuable(false);
    FadeWorldHandAndContinueWith(next);
  });
}

void TutorialManager::StartSpreadSauce() {
  if (Pizza* p = pizza())
    StartSpread(p->ingredientInputController->SauceSpreadable, &TutorialManager::StartSelectCheese);
}

void TutorialManager::StartSelectCheese() {
  StartSelectIngredient(IngredientType::Cheese, false, &TutorialManager::StartSpreadCheese);
}

void TutorialManager::StartSpreadCheese() {
  if (Pizza* p = pizza()) StartSpread(p->ingredientInputController->CheeseSpreadable, &TutorialManager::StartSelectHam);
}

void TutorialManager::StartSelectHam() {
  StartSelectIngredient(IngredientType::Ham, true, &TutorialManager::StartSpreadHam);
}

// Shows the rubbing hand and waits for SPREADABLE to be complete. The hand's path comes from the
// sauce's mask points for the other toppings too. A null SPREADABLE starts the hand alone and
// leaves step_ to the caller, as StartSpreadHam needs.
void TutorialManager::StartSpread(PizzaSpreadable* spreadable, void (TutorialManager::*next)()) {
  Pizza* p = pizza();
  PizzaSpreadable* sauce = p ? p->ingredientInputController->SauceSpreadable.get() : nullptr;
  StopHand();
  if (worldHand && sauce && sauce->MasksParent) {
    TutorialHand* hand = worldHand;
    engine::Transform* parent = sauce->MasksParent->transform();
    std::vector<Vector2> points;
    for (engine::Transform* child : parent->children()) points.push_back(child->position().xy());
    if (!points.empty()) {
      hand->transform()->SetLocalScale({1, 1, 1});
      hand->transform()->SetPosition(At(points[0]));
      hand->SetAlpha(0);
      // Visits the points in child order and returns to the first, so a new round starts without a
      // jump. Five points take 0.5 + 4 * 0.35 + 0.5 = 2.4 seconds, and the outer loop adds half a
      // second before the press and another after the release.
      Tween path = Tweens::Sequence().AppendInterval(0.5f);
      for (size_t i = 1; i < points.size(); ++i) path.Append(engine::DOMove(hand->transform(), At(points[i]), 0.35f));
      path.Append(engine::DOMove(hand->transform(), At(points[0]), 0.5f)).SetEase(Ease::OutQuad);
      hand->gesture = {HandGesture::Kind::Path, points, false};
      _handSeq = Tweens::Sequence()
                     .AppendInterval(0.5f)
                     .AppendCallback([hand] { hand->Tap(); })
                     .Append(path)
                     .AppendCallback([hand] { hand->Untap(); })
                     .AppendInterval(0.5f)
                     .SetLoops(-1)
                     .OnStart([hand] { hand->DOFade(1, kHandFade); })
                     .SetTarget(this);
    }
  }
  if (!spreadable) return;
  step_ = spreadable->OnSpread.Subscribe(this, [this, next](PizzaSpreadable* s) {
    // A spread can be reported before the topping is complete, so the step stays subscribed until
    // it is.
    if (!s->complete()) return;
    step_.Disconnect();
    FadeWorldHandAndContinueWith(next);
  });
}

void TutorialManager::StartSpreadHam() {
  Pizza* p = pizza();
  if (!p) return;
  StartSpread(nullptr, nullptr);
  step_ = p->ingredientInputController->OnPlaceIngredient.Subscribe(this, [this](IngredientInputController* iic) {
    GameManager* game = Game();
    const int lots = game->satisfactionManager ? game->satisfactionManager->LotsAmountMin() : 0;
    // With a minimum of 6, a total of 5 keeps the step waiting and 6 ends it. Without a
    // satisfaction manager the minimum is 0, so the first placing is enough.
    if (iic->totalIngredientAmount < lots) return;
    step_.Disconnect();
    FadeWorldHand();
    if (game->screenManager && game->screenManager->toOvenButton) {
      PopButton* toOven = game->screenManager->toOvenButton;
      toOven->Show();
      step_ = toOven->OnShow.Subscribe(this, &TutorialManager::StartGoToOven);
    }
    if (Pizza* made = pizza()) Completed("ingredients", made->SpawnTimeStamp);
  });
}

void TutorialManager::StartGoToOven(PopButton* button) {
  step_.Disconnect();
  PointButton(button, &TutorialManager::WaitForOvenScreen);
}

void TutorialManager::WaitForOvenScreen() { WaitForScreen(GameScreen::oven, &TutorialManager::StartInsertOven); }

// Waits for the end of the screen change rather than for the button's press, so that the next step
// starts on a screen that has arrived. Arrivals at other screens are ignored.
void TutorialManager::WaitForScreen(GameScreen screen, void (TutorialManager::*next)()) {
  ScreenManager* screens = Game()->screenManager;
  if (!screens) return;
  step_ = screens->OnEndChangeScreen.Subscribe(this, [this, screen, next](GameScreen arrived) {
    if (arrived != screen) return;
    step_.Disconnect();
    (this->*next)();
  });
}

void TutorialManager::StartInsertOven() {
  OvenSelector* ovens = Game()->ovenSelector;
  Oven* oven = ovens ? ovens->GetFirstFreeOven() : nullptr;
  if (!oven || !ovens->tablePivot || !oven->ovenPivot) return;
  DragWorld(ovens->tablePivot->position().xy(), oven->ovenPivot->position().xy());
  // The insertion is awaited on the same oven the hand drags to.
  step_ = oven->OnInsertPizza.Subscribe(this, [this](Oven*) {
    step_.Disconnect();
    FadeWorldHand();
    Tweens::DelayedCall(0.5f, [this] { StartTapFuelle(); }).SetTarget(this);
  });
}

void TutorialManager::StartTapFuelle() {
  OvenSelector* ovens = Game()->ovenSelector;
  Oven* stone = ovens ? ovens->GetOven(OvenType::stone, 0) : nullptr;
  if (!stone) return;
  // Without bellows just the pointer is lost: the step ends on the oven's toast event, not on a
  // tap of the bellows.
  if (ovens->fuelle) PointWorld(ovens->fuelle->transform()->position().xy(), false, 0.5f, 0.5f);
  step_ = stone->OnToast.Subscribe(this, [this](Oven*) {
    step_.Disconnect();
    FadeWorldHandAndContinueWith(&TutorialManager::StartExitOven);
  });
}

void TutorialManager::StartExitOven() {
  OvenSelector* ovens = Game()->ovenSelector;
  Oven* oven = ovens ? ovens->GetFirstUsingOven() : nullptr;
  if (!oven || !ovens->tablePivot || !oven->ovenPivot) return;
  DragWorld(oven->ovenPivot->position().xy(), ovens->tablePivot->position().xy());
  Pizza* inside = oven->pizzaInside;
  // Taken while the pizza is still in the oven, so the exit handler need not rely on pizzaInside.
  const float spawned = inside ? inside->SpawnTimeStamp : engine::Time::time();
  step_ = oven->OnExitPizza.Subscribe(this, [this, spawned](Oven*) {
    step_.Disconnect();
    FadeWorldHand();
    ScreenManager* screens = Game()->screenManager;
    if (screens && screens->toBoxButton) {
      screens->toBoxButton->Show();
      step_ = screens->toBoxButton->OnShow.Subscribe(this, &TutorialManager::StartGoToBox);
    }
    Completed("oven", spawned);
  });
}

void TutorialManager::StartGoToBox(PopButton* button) {
  step_.Disconnect();
  PointButton(button, &TutorialManager::WaitForDeliveryScreen);
}

void TutorialManager::WaitForDeliveryScreen() { WaitForScreen(GameScreen::delivery, &TutorialManager::WaitForCut); }

void TutorialManager::WaitForCut() {
  if (Pizza* p = pizza()) step_ = p->OnStartCut.Subscribe(this, &TutorialManager::StartCut);
}

void TutorialManager::StartCut(Pizza* pizza) {
  step_.Disconnect();
  auto* cic = pizza && pizza->cutStation ? pizza->cutStation->GetComponent<CutInputController>() : nullptr;
  if (!cic) return;
  ShowCutTutorial(cic);
  // After each cut the guide is looked for again, which moves the hand on to the next one.
  second_ = cic->OnCut.Subscribe(this, &TutorialManager::ShowCutTutorial);
  step_ = pizza->OnEndCut.Subscribe(this, [this](Pizza* cut) {
    step_.Disconnect();
    second_.Disconnect();
    FadeWorldHand();
    Completed("cut", cut->SpawnTimeStamp);
    step_ = cut->OnBox.Subscribe(this, &TutorialManager::StartDeliver);
  });
}

// Points along the first cut not made yet. An active picture in cutSprites counts as made, and the
// guide with the same index shows where it goes: with cuts 0 and 1 active, guide 2 is used. When
// none is left no new loop is started.
void TutorialManager::ShowCutTutorial(CutInputController* cic) {
  const auto type = static_cast<size_t>(cic->currentCutType);
  if (type >= cic->cutSprites.size() || !worldHand) return;
  const auto& made = cic->cutSprites[type];
  const auto& guides = cic->ghostCutSprites[type];
  for (size_t i = 0; i < made.size() && i < guides.size(); ++i) {
    if (!made[i] || made[i]->gameObject()->activeSelf() || !guides[i]) continue;
    engine::Transform* guide = guides[i]->transform();
    // The guide's picture lies along its own x axis, so its angle and half its width give both
    // ends. A guide 4 wide at scale 1, turned by 90 degrees, has w = 2 and half = (0, 2): the
    // stroke runs from 2 below its middle to 2 above. The absolute scale keeps a mirrored guide's
    // width positive.
    const float a = guide->eulerAngles().z * engine::kDeg2Rad;
    const float w = guides[i]->drawSize().x * std::fabs(guide->lossyScale().x) * 0.5f;
    const Vector2 p = guide->position().xy(), half{std::cos(a) * w, std::sin(a) * w};
    const Vector2 from = p - half, to = p + half;
    StopHand();
    TutorialHand* hand = worldHand;
    hand->transform()->SetLocalScale({1, 1, 1});
    hand->transform()->SetPosition(At(from));
    hand->SetAlpha(0);
    hand->gesture = {HandGesture::Kind::Drag, {from, to}, false};
    _handSeq = Tweens::Sequence()
                   .Append(hand->DOFade(1, kHandFade))
                   .Append(hand->TapMoveAnim(
                       0.2f, engine::DOMove(hand->transform(), At(to), settings._cutTime).SetEase(Ease::InQuint)))
                   .Append(hand->DOFade(0, kHandFade))
                   .AppendCallback([hand, from] { hand->transform()->SetPosition(At(from)); })
                   .SetLoops(-1)
                   .SetTarget(this);
    return;
  }
}

void TutorialManager::StartDeliver(Pizza* pizza) {
  step_.Disconnect();
  GameManager* game = Game();
  Client* client = game->clientManager ? game->clientManager->GetFirstActiveClient() : nullptr;
  // With no active customer there is no hand, but the step still waits for the delivery.
  if (client)
    DragWorld(pizza->transform()->position().xy(), client->transform()->position().xy() + Vector2{0, kAboveCustomer});
  step_ = pizza->OnDeliver.Subscribe(this, &TutorialManager::EndDeliver);
}

void TutorialManager::EndDeliver(Pizza* pizza) {
  step_.Disconnect();
  toss_.Disconnect();
  FadeWorldHand();
  Completed("deliver", pizza ? pizza->SpawnTimeStamp : engine::Time::time());
  // The bit is set before the game subscribes to its events, so whatever asks there finds the
  // first pizza done.
  SetTutorialDone(TutorialType::makePizza, true);
  if (GameManager* game = Game()) game->SubscribeToEventsAfterTutorial();
}

// ---- The store ----

void TutorialManager::StartUpgradeTutorial() {
  GameManager* game = Game();
  if (game && game->storeManager)
    store_ = game->storeManager->OnOpenStore.Subscribe(this, &TutorialManager::StartStoreUpgrade);
}

// Runs at each opening of the store until there is an upgrade to point at or none left to buy.
// Until then store_ stays on the opening event, and afterwards it carries the purchase and the
// closing.
void TutorialManager::StartStoreUpgrade() {
  StoreManager* store = Game()->storeManager;
  int active = 0, completed = 0;
  StoreButton* cheapest = nullptr;
  for (const auto& ref : store->_upgradeButtons) {
    StoreButton* button = ref.get();
    if (!button || !button->gameObject()->activeSelf()) continue;
    ++active;
    if (button->isCompleted()) {
      ++completed;
      continue;
    }
    // The strict comparison keeps the first of equals: of affordable prices 300, 120 and 120 the
    // second button is chosen.
    if (button->CanPurchase() && (!cheapest || button->CurrentPrice() < cheapest->CurrentPrice())) cheapest = button;
  }
  // Holds when the active upgrades are all bought, say 3 of 3, and also when none is active, 0 of
  // 0; the tutorial is then done without a lesson.
  if (active == completed) {
    store_.Disconnect();
    SetTutorialDone(TutorialType::upgrades, true);
    return;
  }
  // Nothing affordable, or the upgrades not open yet: the next visit looks again, and this one
  // shows that the list goes on.
  if (!cheapest || !store->UpgradesOpen()) {
    ShowStoreSwipe();
    return;
  }
  store_.Disconnect();
  PointStoreUpgrade(cheapest);
}

void TutorialManager::PointStoreUpgrade(StoreButton* button) {
  StoreManager* store = Game()->storeManager;
  // The purchase of another upgrade than the one pointed at ends the step too.
  store_ = store->OnUpgradePurchased.Subscribe(this, &TutorialManager::PointExitStore);
  ShowTheWayTo(button);
}

// Calls itself again after each tap on the way: the store is asked for the next control to tap,
// and a null answer means the card can be reached, so its buy button is pointed at. A tab followed
// by an arrow takes two taps and a third round for the button.
void TutorialManager::ShowTheWayTo(StoreButton* button) {
  way_.Disconnect();
  StoreManager* store = Game()->storeManager;
  // The card may be on the other tab or another page: the hand shows the way there first.
  engine::Component* step = store->WayTo(button);
  if (!step) {
    PointUI(button->_buyButton, false);
    return;
  }
  auto* control = step->GetComponent<engine::Button>();
  if (!control) return;
  PointUI(step, false);
  // A turned page glides into place before the hand points at what it shows.
  way_ = control->onClick.Subscribe(this, [this, button] {
    way_.Disconnect();
    FadeUIHand();
    Tweens::DelayedCall(kPageGlide, [this, button] { ShowTheWayTo(button); }).SetTarget(this);
  });
}

void TutorialManager::PointExitStore() {
  store_.Disconnect();
  // The purchase may come while the way to another card is still being shown; that listener would
  // take the hand back from the exit.
  way_.Disconnect();
  StoreManager* store = Game()->storeManager;
  PointUI(store->_nextButton, true);
  store_ = store->OnCloseStore.Subscribe(this, &TutorialManager::EndStoreUpgrade);
}

void TutorialManager::EndStoreUpgrade() {
  store_.Disconnect();
  FadeUIHand();
  SetTutorialDone(TutorialType::upgrades, true);
}

void TutorialManager::ShowStoreSwipe() {
  StoreManager* store = Game()->storeManager;
  const engine::SnapScrollView* scroll =
      store->upgradesShown() ? store->_upgradesScroll.get() : store->_ingredientsScroll.get();
  // The hint needs a list with more than one page, standing at its first.
  if (!_storeSwipe || _storeSwipe->activeSelf() || !scroll || scroll->panelCount <= 1 || scroll->currentPanel() != 0)
    return;
  _storeSwipe->SetActive(true);
  auto ends = [this] { HideStoreSwipe(); };
  int i = 0;
  // The index advances just for arrows that exist, so the connections are packed: two arrows fill
  // slots 0 and 1 and the store's closing takes 2; with one arrow it takes 1.
  for (engine::Button* control : {store->_nextPageButton.get(), store->_previousPageButton.get()})
    if (control) swipeEnds_[i++] = control->onClick.Subscribe(this, ends);
  swipeEnds_[i] = store->OnCloseStore.Subscribe(this, ends);
}

void TutorialManager::HideStoreSwipe() {
  // Whichever end comes first drops the others too, so one hint is not ended twice.
  for (engine::Connection& c : swipeEnds_) c.Disconnect();
  // It swipes for as long as it lives.
  if (_storeSwipe) engine::Destroy(_storeSwipe.get());
}

// ---- A burning pizza ----

void TutorialManager::FadeOven(Vorozedo::OvenFade* fade, const Oven* oven, bool state) const {
  if (!fade) return;
  if (state) {
    fade->Show(oven, settings._inTime);
  } else {
    fade->Hide(settings._outTime);
  }
}

void TutorialManager::StartOvenBurnTutorial() {
  GameManager* game = Game();
  // Asked once, when the tutorial is armed: the alarm of the oven that is first free at that
  // moment sets it off.
  Oven* oven = game && game->ovenSelector ? game->ovenSelector->GetFirstFreeOven() : nullptr;
  if (oven) oven_ = oven->OnShowAlarm.Subscribe(this, &TutorialManager::ShowOvenBurnTutorial);
}

namespace {
// The bellows of OVEN when it is a stone oven; an electric one has none.
Fuelle* BellowsOf(Oven* oven) {
  auto* stone = dynamic_cast<StoneOven*>(oven);
  return stone ? stone->fuelle.get() : nullptr;
}
}  // namespace

void TutorialManager::ShowOvenBurnTutorial(Oven* oven) {
  // The alarm is listened to once; the same connection then waits for the pizza to leave this
  // oven. The oven is also kept in burnOven_ for the timer, which brings no oven with it.
  oven_.Disconnect();
  burnOven_ = oven;
  Fuelle* bellows = BellowsOf(oven);
  FadeOven(bellows ? _stoneOvenFade.get() : _electricOvenFade.get(), oven, true);
  // The first pizza's step waits, its hand out of the veil's way.
  if (!IsTutorialDone(TutorialType::makePizza) && worldHand) {
    // Paused, not killed: the step underneath is still subscribed, and EndOvenBurn plays the same
    // loop on.
    _handSeq.Pause();
    worldHand->DOFade(0, kHandFade);
  }
  // Read before the bellows are switched off, since EndOvenBurn needs the state they had until
  // now.
  bellowsWereOn_ = bellows && bellows->isFuelleActive();
  if (bellows) bellows->SetEnabled(false);
  oven_ = oven->OnExitPizza.Subscribe(this, &TutorialManager::EndOvenBurn);
  _ovenBurnInvokeSequence =
      Tweens::DelayedCall(settings._ovenBurnTime, [this] { EndOvenBurn(burnOven_); }).SetTarget(this);
}

// Reached by the pizza's exit or by the timer. Whichever comes first cancels the other here, so
// the veil is taken down and the hand brought back once. The veil is picked by the same test as
// when it was shown.
void TutorialManager::EndOvenBurn(Oven* oven) {
  oven_.Disconnect();
  _ovenBurnInvokeSequence.Kill();
  Fuelle* bellows = BellowsOf(oven);
  FadeOven(bellows ? _stoneOvenFade.get() : _electricOvenFade.get(), nullptr, false);
  if (!IsTutorialDone(TutorialType::makePizza) && worldHand) {
    worldHand->DOFade(1, kHandFade);
    _handSeq.Play();
  }
  // Bellows that had gone away with the baked pizza stay away (their next coming-out needs them off).
  if (bellows && bellowsWereOn_) bellows->SetEnabled(true);
  SetTutorialDone(TutorialType::ovenBurn, true);
}

// ---- Taking money ----

void TutorialManager::StartTakeMoneyTutorial() {
  GameManager* game = Game();
  if (game && game->moneySpawner) money_ = game->moneySpawner->OnMoneyAdded.Subscribe(this, [this] { PointMoney(); });
}

void TutorialManager::PointMoney() {
  money_.Disconnect();
  MoneySpawner* spawner = Game()->moneySpawner;
  const auto& piles = spawner->pilesInUse();
  if (_moneyHand && !piles.empty() && piles.front()) {
    MoneyPile* pile = piles.front();
    // The collider's offset moves the hand to the middle of what can be tapped: a pile at (1, 2)
    // with an offset of (0, 0.5) gets it at (1, 2.5).
    const Vector2 offset = pile->_collider ? pile->_collider->offset : Vector2{};
    _moneyHand->transform()->SetPosition(At(pile->transform()->position().xy() + offset));
    _moneyHand->SetActive(true);
  }
  // The same connection turns from money arriving to money taken, so further piles don't move the
  // hand.
  money_ = spawner->OnMoneyTaken.Subscribe(this, [this](float) { MoneyTaken(); });
}

void TutorialManager::MoneyTaken() {
  money_.Disconnect();
  if (_moneyHand) _moneyHand->SetActive(false);
  // The closing shop sweeps the counter itself: that is not the player collecting.
  if (Game()->closing()) {
    // Starts listening for new money again and leaves the tutorial undone, so the lesson comes
    // back with the next payment.
    StartTakeMoneyTutorial();
    return;
  }
  EndTakeMoney();
}

}  // namespace Vorozedo
