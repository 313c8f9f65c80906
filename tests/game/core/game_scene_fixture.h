// Boots the real game scene headless with the project's content, and reaches its pieces.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/boot.h"
#include "engine/core/screen.h"
#include "engine/data/content.h"
#include "engine/platform/sdl_window_backend.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/customers/order.h"
#include "game/customers/order_decision.h"
#include "game/customers/order_manager.h"
#include "game/hud/pop_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/pizza/pizza.h"
#include "game/shop_front/door_opening.h"
#include "game/tutorial/tutorial_manager.h"
#include "tests/support/harness.h"

namespace forno_test {

// Reads designer files and art from the project's own content folder.
inline void UseProjectContent() { engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content"); }

// A player past the first pizza, so that the game's own rules run the day from its start.
inline void PastTheFirstPizza() {
  engine::PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType,
                              1 << static_cast<int>(Vorozedo::TutorialType::makePizza));
}

// Loads "Game" with the project's content and runs the frame in which its components start.
inline Vorozedo::GameManager* LoadGameScene(Harness& h) {
  UseProjectContent();
  h.LoadScene("Game");
  Vorozedo::GameManager* game = Vorozedo::GameManager::Instance();
  if (game) h.Step();
  return game;
}

// Waits for the shop front of a loaded game scene to open; whether it did.
inline bool WaitForTheFrontToOpen(Harness& h) {
  return h.StepUntil(
      [] {
        Vorozedo::GameManager* game = Vorozedo::GameManager::Instance();
        return game && game->doorOpening && game->doorOpening->opened();
      },
      6);
}

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    UseProjectContent();
    PastTheFirstPizza();
  }

  // Loads "Game" and runs the frame in which its components start.
  void Load() {
    game = LoadGameScene(h);
    ASSERT_NE(game, nullptr);
  }
  // Loads the scene and waits for the shop front to open.
  void LoadAndOpen() {
    Load();
    ASSERT_TRUE(WaitForTheFrontToOpen(h));
  }

  // Quits as the platform does, then boots again on the same data folder: only what reached the
  // disk survives.
  void Restart() {
    h.Quit();
    ShutdownGame();
    BootGame(h.dataDir().str(), 1, /*headless=*/true);
    engine::Screen::SetSize(540, 960);
    engine::Screen::SetViewport(engine::SdlWindowBackend::Letterbox(540, 960));
  }

  // Taps the middle of an interface element.
  void TapElement(engine::Component* element) {
    ASSERT_NE(element, nullptr);
    h.TapCentreOf(element);
  }
  // Puts an order of sauce, cheese and ham on the order paper, as a served customer does; the
  // counter offers the dough button once the paper is out.
  void ShowAnOrder() {
    Vorozedo::Order* order = game->orderManager->order;
    order->SetUpAndAccept(Vorozedo::TutorialOrder().mask);
    ASSERT_TRUE(h.StepUntil([order] { return order->isShown(); }, 2));
  }
  // From the counter, takes the kitchen to the worktable with its navigation button, showing an
  // order first when none is on the paper.
  void GoToTable() {
    Vorozedo::ScreenManager* screens = game->screenManager;
    if (!game->orderManager->order->IsActive()) ShowAnOrder();
    ASSERT_TRUE(h.StepUntil([screens] { return screens->toDoughButton->isShown(); }, 2));
    TapElement(screens->toDoughButton);
    ASSERT_TRUE(h.StepUntil(
        [screens] { return screens->GetCurrentScreen() == Vorozedo::GameScreen::ingredients && !screens->Locked; }, 2));
  }
  // Taps the dough button on the worktable (going there first when the kitchen is elsewhere).
  void AskForDough() {
    if (game->screenManager->GetCurrentScreen() != Vorozedo::GameScreen::ingredients) GoToTable();
    ASSERT_TRUE(game->doughButton);
    h.Tap(game->doughButton->transform()->position().xy(), Space::World);
  }

  // Makes a dough, shapes it at once and takes it to the oven screen; the pizza.
  Vorozedo::Pizza* ShapedPizzaAtTheOvens() {
    game->SpawnDough();
    Vorozedo::Pizza* pizza = game->activePizza;
    if (!pizza) return nullptr;
    h.StepSeconds(0.5);
    pizza->EndDough();
    h.StepSeconds(0.6);
    game->mainCamera->transform()->SetPosition({30, 0, -10});
    pizza->ChangeScreen(Vorozedo::GameScreen::oven);
    h.Step();
    return pizza;
  }

  Harness h;
  Vorozedo::GameManager* game = nullptr;
};

}  // namespace forno_test
