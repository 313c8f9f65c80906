#include <gtest/gtest.h>

#include <string>

#include "app/scenes/kitchen_navigation_builder.h"
#include "engine/core/math.h"
#include "engine/data/content.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/game_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/kitchen/clients_screen_trickery.h"
#include "game/kitchen/cook_postures.h"
#include "game/kitchen/screen_manager.h"
#include "game/ovens/oven.h"
#include "game/ovens/oven_selector.h"
#include "game/pizza/pizza.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Vorozedo::GameScreen;
using Vorozedo::PopButton;

// The buttons' middles on the 1080 × 1920 canvas (bottom-left origin): at the right edge for
// the moves forward, at the left for the way back.
constexpr Vector2 kRightButton{950, 980};
constexpr Vector2 kLeftButton{130, 980};

class KitchenNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
    // A player past the tutorials, so that the kitchen's own rules drive the buttons.
    engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 15);
    h.LoadScene("Game");
    game = Vorozedo::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    screens = game->screenManager.get();
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(h.StepUntil([this] { return game->doorOpening->opened(); }, 8));
    // An order on the paper: the counter offers the dough button for it.
    game->orderManager->order->SetUpAndAccept(Vorozedo::TutorialOrder().mask);
  }
  // Waits until BUTTON has slid in and taps it where it shows.
  void TapWhenShown(PopButton* button, Vector2 at) {
    ASSERT_TRUE(h.StepUntil([button] { return button->isShown(); }, 2)) << button->name();
    h.Tap(at, Space::Canvas);
    h.StepSeconds(0.6);
  }
  float CameraX() const { return game->mainCamera->transform()->position().x; }
  int Zona() const { return game->cook->animator ? game->cook->animator->GetInteger("zona") : -1; }
  float CookX() const { return game->cook->transform()->localPosition().x; }

  forno_test::Harness h;
  Vorozedo::GameManager* game = nullptr;
  Vorozedo::ScreenManager* screens = nullptr;
};

TEST_F(KitchenNavigation, TappingTheButtonsTakesTheCameraAndTheCookRoundTheKitchen) {
  auto* cook = game->cook.get();
  auto* counter = h.Find<Vorozedo::ClientsScreenTrickery>();
  ASSERT_NE(counter, nullptr);
  const float counterX = counter->transform()->localPosition().x;

  // From the counter to the table, where the dough button starts a pizza.
  TapWhenShown(screens->toDoughButton.get(), kRightButton);
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::ingredients);
  EXPECT_EQ(game->activePizza.get(), nullptr);
  h.Tap(game->doughButton->transform()->position().xy(), Space::World);
  ASSERT_NE(game->activePizza.get(), nullptr);
  EXPECT_FLOAT_EQ(CameraX(), 15);
  EXPECT_EQ(Zona(), 1);
  EXPECT_FLOAT_EQ(CookX(), cook->settings.ingredientsPos);
  EXPECT_FALSE(screens->toDoughButton->isShown());
  // The first topping offers the ovens.
  screens->toOvenButton->Show();
  TapWhenShown(screens->toOvenButton.get(), kRightButton);
  EXPECT_FLOAT_EQ(CameraX(), 30);
  EXPECT_EQ(Zona(), 2);
  EXPECT_FLOAT_EQ(CookX(), cook->settings.ovenPos);

  // The way back is offered on arrival; back at the table the ovens are offered again.
  TapWhenShown(screens->toIngredientsButton.get(), kLeftButton);
  EXPECT_FLOAT_EQ(CameraX(), 15);
  EXPECT_EQ(screens->prevScreen(), GameScreen::oven);
  TapWhenShown(screens->toOvenButton.get(), kRightButton);
  EXPECT_FLOAT_EQ(CameraX(), 30);

  // Baked and out of the oven: on to the box, round past the ovens to the counter.
  Vorozedo::Oven* oven = game->ovenSelector->GetFirstFreeOven();
  ASSERT_NE(oven, nullptr);
  oven->OnInsertPizza.Raise(oven);
  game->activePizza->Burn(oven);
  oven->OnExitPizza.Raise(oven);
  TapWhenShown(screens->toBoxButton.get(), kRightButton);
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::delivery);
  EXPECT_EQ(game->mainCamera->transform()->position(), (Vector3{0, 0, -10}));
  EXPECT_FLOAT_EQ(counter->transform()->localPosition().x, counterX);
  EXPECT_EQ(Zona(), 0);
  EXPECT_FLOAT_EQ(CookX(), cook->settings.clientsPos);
  EXPECT_FALSE(screens->toBoxButton->isShown());
  EXPECT_FALSE(screens->toIngredientsButton->isShown());
}

TEST_F(KitchenNavigation, AHiddenButtonTakesNoTap) {
  TapWhenShown(screens->toDoughButton.get(), kRightButton);
  ASSERT_EQ(screens->GetCurrentScreen(), GameScreen::ingredients);
  ASSERT_FALSE(screens->toOvenButton->isShown()) << "no topping yet";
  h.Tap(kRightButton, Space::Canvas);
  h.Tap(kLeftButton, Space::Canvas);
  h.StepSeconds(0.6);
  EXPECT_EQ(screens->GetCurrentScreen(), GameScreen::ingredients);
  EXPECT_FLOAT_EQ(CameraX(), 15);
}

}  // namespace
}  // namespace forno_test
