// The ovens played through the game scene: pizzas dragged in and out with real pointer
// events, baking, burning, the alarm, the bellows and the burn warnings.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/hud/dough_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/electric_oven.h"
#include "game/ovens/fuelle.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/oven_warning.h"
#include "game/ovens/stone_oven.h"
#include "game/pizza/pizza.h"
#include "tests/game/core/game_scene_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using engine::Vector2;

class OvenTest : public forno_test::GameSceneTest {
 protected:
  // Opens the day, makes a dough, shapes it at once and takes it to the oven screen.
  void PizzaAtTheOvens() {
    LoadAndOpen();
    selector = game->ovenSelector;
    warning = h.Find<OvenWarning>();
    ASSERT_NE(selector, nullptr);
    pizza = ShapedPizzaAtTheOvens();
    ASSERT_NE(pizza, nullptr);
    table = pizza->transform()->position().xy();
  }

  // Shows set-up TYPE in place of the stone oven, the way the scene does for its data value.
  void UseSetUp(OvenType type) {
    for (size_t t = 0; t < OvenSelector::kSetUps; ++t)
      selector->_levelOvens[t]->SetActive(t == static_cast<size_t>(type));
    selector->settings.activeOven = type;
    h.Step();
  }

  // The middle of what takes the pointer.
  static Vector2 Centre(engine::Collider2D* c) { return c ? c->transform()->position().xy() + c->offset : Vector2{}; }
  static Vector2 Target(Oven* oven) { return Centre(oven->_coll); }

  void DragIn(Oven* oven) {
    h.Drag({pizza->transform()->position().xy(), Target(oven)}, Space::World, 0.3);
    h.StepSeconds(0.15);
  }
  void DragOut() {
    h.Drag({pizza->transform()->position().xy(), table}, Space::World, 0.3);
    h.StepSeconds(0.5);
  }
  StoneOven* Stone() const { return static_cast<StoneOven*>(selector->GetOven(OvenType::stone, 0)); }
  // The game time at which OVEN next raises EVENT.
  static std::shared_ptr<std::optional<float>> When(engine::Event<Oven*>& event) {
    auto at = std::make_shared<std::optional<float>>();
    event.Subscribe([at](Oven*) {
      if (!*at) *at = engine::Time::time();
    });
    return at;
  }
  void TapBellows(StoneOven* oven) { h.Tap(Centre(oven->fuelle->_fuelleCollider), Space::World); }

  OvenSelector* selector = nullptr;
  OvenWarning* warning = nullptr;
  Pizza* pizza = nullptr;
  Vector2 table{};
};

TEST_F(OvenTest, DraggingARawPizzaInStartsBakingAndTheBellowsComeOut) {
  PizzaAtTheOvens();
  StoneOven* oven = Stone();
  ASSERT_EQ(selector->GetFirstFreeOven(), oven);
  EXPECT_FALSE(oven->fuelle->isFuelleActive());

  DragIn(oven);

  EXPECT_EQ(oven->pizzaInside.get(), pizza);
  EXPECT_FALSE(oven->IsOpen());
  EXPECT_TRUE(oven->fuelle->isFuelleActive());
  EXPECT_FALSE(selector->IsAnyOvenFree());
  EXPECT_EQ(selector->GetFirstUsingOven(), oven);
  EXPECT_FALSE(oven->_coll->enabled()) << "a pizza baking untouched keeps the pointer off the oven";
  h.StepSeconds(1);
  EXPECT_NEAR(pizza->transform()->position().y, oven->transform()->position().y, 1e-3);
  EXPECT_GT(oven->timer(), 0.5f);
}

TEST_F(OvenTest, ARawPizzaTakenOutAndPutBackFinishesItsBakeWithTheBurnTimerRestarted) {
  PizzaAtTheOvens();
  StoneOven* oven = Stone();
  ASSERT_FLOAT_EQ(oven->timeToCook(), 8);
  DragIn(oven);
  ASSERT_TRUE(h.StepUntil([&] { return oven->timer() >= 3; }, 5));
  // A bonus streak leaves the burn timer something to restart from.
  for (int i = 0; i < 11; ++i) TapBellows(oven);
  DragOut();
  ASSERT_FALSE(oven->pizzaInside);
  EXPECT_EQ(pizza->GetToastLevel(), ToastLevel::cruda);
  const float baked = pizza->Timer;
  EXPECT_GT(baked, 3);
  EXPECT_FLOAT_EQ(oven->timer(), 0);
  EXPECT_FLOAT_EQ(oven->burnTimer(), 0);

  auto toast = When(oven->OnToast);
  DragIn(oven);
  const float putBack = engine::Time::time();
  ASSERT_TRUE(h.StepUntil([&] { return pizza->GetToastLevel() == ToastLevel::tostada; }, 15));
  // The oven takes 0.25 s to close and 0.15 s to show the earlier progress before it bakes on.
  const float remaining = 8 - baked;
  ASSERT_TRUE(toast->has_value());
  EXPECT_NEAR(**toast - putBack, 0.4f - 0.15f + remaining, 0.1f);
  EXPECT_FLOAT_EQ(oven->burnTimer(), 0) << "the burn progress restarts with each bake";
}

TEST_F(OvenTest, APizzaThatIsNotRawIsRefusedAndSlidesBackToTheTable) {
  struct Case {
    const char* name;
    void (*prepare)(Pizza*);
    ToastLevel level;
  };
  const Case cases[] = {
      {"baked", [](Pizza* p) { p->IncreaseToastLevel(); }, ToastLevel::tostada},
      {"burnt", [](Pizza* p) { p->Burn(nullptr); }, ToastLevel::quemada},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PizzaAtTheOvens();
    c.prepare(pizza);
    StoneOven* oven = Stone();
    int inserted = 0;
    oven->OnInsertPizza.Subscribe([&](Oven*) { ++inserted; });

    DragIn(oven);
    h.StepSeconds(0.5);

    EXPECT_EQ(inserted, 0);
    EXPECT_FALSE(oven->pizzaInside);
    EXPECT_EQ(pizza->GetToastLevel(), c.level);
    EXPECT_NEAR(Vector2::Distance(pizza->transform()->position().xy(), table), 0, 1e-3) << "back on the table";
    EXPECT_NEAR(pizza->transform()->localScale().x, 1, 1e-3);
  }
}

TEST_F(OvenTest, APizzaDraggedOutAndBackInWithinOneHoldLiesWhereTheOvensSayItIs) {
  struct Case {
    const char* name;
    OvenType setUp;
    int from, to;     // ovens of the set-up: the one it bakes in, the one it is let go over
    bool bakedFirst;  // left in until ready, so that no oven takes it back
    bool endsInside;
  };
  const Case cases[] = {
      {"raw, back into its oven", OvenType::stone, 0, 0, false, true},
      {"baked, back into its oven", OvenType::stone, 0, 0, true, false},
      {"raw, into the oven above", OvenType::electric3, 1, 2, false, true},
      {"baked, into the oven above", OvenType::electric3, 1, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PizzaAtTheOvens();
    if (c.setUp != OvenType::stone) UseSetUp(c.setUp);
    Oven* from = selector->GetOven(c.setUp, c.from);
    Oven* to = selector->GetOven(c.setUp, c.to);
    ASSERT_TRUE(from && to);
    DragIn(from);
    ASSERT_EQ(from->pizzaInside.get(), pizza);
    if (c.bakedFirst) {
      ASSERT_TRUE(h.StepUntil([&] { return pizza->GetToastLevel() == ToastLevel::tostada; }, 10));
    }

    // One hold: out onto the table and back over an oven before letting go.
    Vector2 finger = pizza->transform()->position().xy();
    const auto moveTo = [&](Vector2 target) {
      const Vector2 start = finger;
      for (int i = 1; i <= 10; ++i) h.PointerMove(finger = Vector2::Lerp(start, target, i / 10.0f), Space::World);
    };
    h.PointerDown(finger, Space::World);
    ASSERT_TRUE(pizza->isHolding);
    moveTo(table);
    ASSERT_FALSE(from->pizzaInside) << "taken out";
    moveTo(Target(to));
    h.PointerUp(finger, Space::World);
    h.StepSeconds(0.5);

    EXPECT_EQ(pizza->isInsideOven(), c.endsInside);
    for (const engine::Ref<Oven>& oven : selector->_ovens[static_cast<size_t>(c.setUp)])
      EXPECT_EQ(oven->pizzaInside.get() == pizza, c.endsInside && oven.get() == to) << oven->gameObject()->name;
    EXPECT_EQ(to->isBaking(), c.endsInside);
    EXPECT_FALSE(to->IsOpen());
    if (auto* electric = dynamic_cast<ElectricOven*>(to)) {
      EXPECT_TRUE(electric->_closedDoor->enabled()) << "door shut";
    }
    const Vector2 rest = c.endsInside ? to->ovenPivot->position().xy() : table;
    EXPECT_NEAR(Vector2::Distance(pizza->transform()->position().xy(), rest), 0, 1e-3);
    EXPECT_EQ(to->_coll->enabled(), !c.endsInside) << "a baking pizza keeps the pointer off its oven";
  }
}

TEST_F(OvenTest, WithTheDefaultsTheAlarmRings19sAndTheStoneOvenBurnsThePizza25sAfterItIsReady) {
  PizzaAtTheOvens();
  StoneOven* oven = Stone();
  auto ready = When(oven->OnToast);
  auto alarm = When(oven->OnShowAlarm);
  auto burn = When(oven->OnBurn);
  DragIn(oven);

  ASSERT_TRUE(h.StepUntil([&] { return ready->has_value(); }, 10));
  EXPECT_FALSE(oven->fuelle->isFuelleActive()) << "the bellows go once the pizza is ready";
  ASSERT_TRUE(h.StepUntil([&] { return pizza->isBurnt(); }, 30));

  ASSERT_TRUE(alarm->has_value());
  ASSERT_TRUE(burn->has_value());
  EXPECT_NEAR(**alarm - **ready, 19, 0.05);
  EXPECT_NEAR(**burn - **ready, 25, 0.05);
  EXPECT_TRUE(oven->alarm());
  EXPECT_TRUE(oven->_alarmAudioSource->isPlaying());
  EXPECT_TRUE(oven->_alarmAudioSource->loop);
  EXPECT_EQ(warning->activatedWarnings(), 1);

  DragOut();
  EXPECT_FALSE(oven->alarm()) << "taking the pizza out silences the oven";
  EXPECT_FALSE(oven->_alarmAudioSource->isPlaying());
  EXPECT_EQ(warning->activatedWarnings(), 0);
  EXPECT_TRUE(pizza->isBurnt());
}

TEST_F(OvenTest, ElectricOvensRingButNeverBurn) {
  PizzaAtTheOvens();
  UseSetUp(OvenType::electric2);
  auto* oven = static_cast<ElectricOven*>(selector->GetOven(OvenType::electric2, 1));
  ASSERT_NE(oven, nullptr);
  ASSERT_NE(selector->GetOven(OvenType::stone, 0), nullptr) << "the hidden stone oven still answers";
  EXPECT_EQ(selector->GetFirstFreeOven(), selector->GetOven(OvenType::electric2, 0));
  auto burn = When(oven->OnBurn);

  DragIn(oven);
  ASSERT_EQ(oven->pizzaInside.get(), pizza);
  EXPECT_TRUE(oven->_closedDoor->enabled());
  EXPECT_FALSE(oven->_openDoor->enabled());
  EXPECT_EQ(oven->_closedDoor->sortingLayerName, "OvenOverPizza") << "the shut door hides the pizza";
  EXPECT_EQ(selector->GetFirstFreeOven(), selector->GetOven(OvenType::electric2, 0));

  h.StepSeconds(8 + 25 + 5);
  EXPECT_TRUE(burn->has_value());
  EXPECT_EQ(pizza->GetToastLevel(), ToastLevel::tostada);
  EXPECT_TRUE(oven->alarm());
  EXPECT_TRUE(oven->_alarmAudioSource->isPlaying());

  DragOut();
  EXPECT_FALSE(oven->alarm());
  EXPECT_EQ(oven->_closedDoor->sortingLayerName, "Oven");
  EXPECT_EQ(pizza->GetToastLevel(), ToastLevel::tostada);
}

TEST_F(OvenTest, BellowsTapsAddBakingTimeAndOnlyElevenWithinASecondMakeBonusBlows) {
  struct Case {
    const char* name;
    double gap;  // seconds from one tap to the next
    bool bonus;
    int sounds;  // blow sounds for the eleven taps
  };
  const Case cases[] = {
      {"fast", 2 * Harness::kStep, true, 2},
      {"slow", 0.3, false, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PizzaAtTheOvens();
    StoneOven* oven = Stone();
    DragIn(oven);
    h.StepSeconds(0.3);
    const float before = oven->timer();
    const float start = engine::Time::time();
    const int soundsBefore = h.log().Count("Sound fuelleSopla");
    for (int i = 0; i < 11; ++i) {
      TapBellows(oven);
      if (c.gap > 2 * Harness::kStep) h.StepSeconds(c.gap - 2 * Harness::kStep);
    }
    const float elapsed = engine::Time::time() - start;
    const float blows = c.bonus ? 10 * oven->bellows.addTime1 + oven->bellows.addTime2 : 11 * oven->bellows.addTime1;
    EXPECT_NEAR(oven->timer() - before, elapsed + blows, 0.02f);
    EXPECT_EQ(oven->isBonusState, c.bonus);
    EXPECT_EQ(oven->_flamesAnimator->GetBool("arde"), c.bonus) << "the fire roars on a bonus blow";
    EXPECT_EQ(oven->burnTimer() > 0, c.bonus) << "only a bonus blow feeds the burn timer";
    EXPECT_EQ(h.log().Count("Sound fuelleSopla") - soundsBefore, c.sounds) << "at most one blow sound per 0.25 s";
  }
}

TEST_F(OvenTest, TheDaysEndSilencesARingingOvenAndClearsItsWarning) {
  PizzaAtTheOvens();
  StoneOven* oven = Stone();
  DragIn(oven);
  ASSERT_TRUE(h.StepUntil([&] { return oven->alarm(); }, 40));
  ASSERT_EQ(warning->activatedWarnings(), 1);
  int hidden = 0;
  oven->OnHideAlarm.Subscribe([&](Oven*) { ++hidden; });

  game->Close();
  h.StepSeconds(0.1);

  EXPECT_FALSE(oven->alarm());
  EXPECT_FALSE(oven->_alarmAudioSource->isPlaying());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(warning->activatedWarnings(), 0);
  EXPECT_FALSE(warning->IsActive());
}

TEST_F(OvenTest, WarningsAreCountedAcrossOvensAndPointToTheOvensFromTheOtherScreens) {
  PizzaAtTheOvens();
  UseSetUp(OvenType::electric2);
  Oven* first = selector->GetOven(OvenType::electric2, 0);
  Oven* second = selector->GetOven(OvenType::electric2, 1);
  ScreenManager* screens = game->screenManager;
  const auto arrows = [&](GameScreen screen) {
    screens->OnEndChangeScreen.Raise(screen);
    h.StepSeconds(0.5);
    return std::pair{warning->_leftWarning->color.a, warning->_rightWarning->color.a};
  };

  EXPECT_EQ(arrows(GameScreen::ingredients), std::pair(0.0f, 0.0f)) << "no oven rings";
  first->SetAlarm(true);
  second->SetAlarm(true);
  EXPECT_EQ(warning->activatedWarnings(), 2);
  EXPECT_EQ(arrows(GameScreen::ingredients), std::pair(0.0f, 1.0f)) << "the ovens are to the right";
  EXPECT_EQ(arrows(GameScreen::delivery), std::pair(1.0f, 0.0f)) << "and round the ring to the left";
  EXPECT_EQ(arrows(GameScreen::oven), std::pair(0.0f, 0.0f)) << "hidden where the ovens are in view";

  second->SetAlarm(false);
  second->SetAlarm(false);
  EXPECT_EQ(warning->activatedWarnings(), 1) << "an oven that is already silent takes no warning away";
  EXPECT_TRUE(first->alarm());
  EXPECT_EQ(arrows(GameScreen::delivery), std::pair(1.0f, 0.0f));
  first->SetAlarm(false);
  EXPECT_EQ(arrows(GameScreen::delivery), std::pair(0.0f, 0.0f));
}

TEST_F(OvenTest, AHeldPizzaGrowsSmallerOnItsWayUpToTheOvens) {
  PizzaAtTheOvens();
  const float tableY = selector->tablePivot->position().y;
  const float ovensY = selector->ovensPivot->position().y;
  EXPECT_NEAR(selector->PizzaScaleAtHeight(tableY).x, 1, 1e-5);
  EXPECT_NEAR(selector->PizzaScaleAtHeight((tableY + ovensY) / 2).x, (1 + selector->PizzaInOvenScale().x) / 2, 1e-5);
  EXPECT_NEAR(selector->PizzaScaleAtHeight(ovensY + (ovensY - tableY)).x, selector->PizzaInOvenScale().x, 1e-5);
}

}  // namespace
}  // namespace forno_test
