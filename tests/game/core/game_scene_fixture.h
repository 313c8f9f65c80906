// Boots the real game scene headless with the project's content, and reaches its pieces.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/content.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/hud/pop_button.h"
#include "game/kitchen/screen_manager.h"
#include "game/shop_front/door_opening.h"
#include "tests/support/harness.h"

namespace Vorozedo {

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() { engine::Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content"); }

  // Loads "Game" and runs the frame in which its components start.
  void Load() {
    h.LoadScene("Game");
    game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    h.Step();
  }
  // Loads the scene and waits for the shop front to open.
  void LoadAndOpen() {
    Load();
    ASSERT_TRUE(h.StepUntil([this] { return game->doorOpening->opened(); }, 6));
  }

  // Taps the middle of an interface element.
  void TapElement(engine::Component* element) {
    ASSERT_NE(element, nullptr);
    const auto corners = static_cast<engine::RectTransform*>(element->transform())->GetCanvasCorners();
    h.Tap((corners[0] + corners[2]) * 0.5f, forno_test::Space::Canvas);
  }
  // From the counter, takes the kitchen to the worktable with its navigation button.
  void GoToTable() {
    ScreenManager* screens = game->screenManager;
    ASSERT_TRUE(h.StepUntil([screens] { return screens->toDoughButton->isShown(); }, 2));
    TapElement(screens->toDoughButton);
    ASSERT_TRUE(h.StepUntil(
        [screens] { return screens->GetCurrentScreen() == GameScreen::ingredients && !screens->Locked; }, 2));
  }
  // Taps the dough button on the worktable (going there first when the kitchen is elsewhere).
  void AskForDough() {
    if (game->screenManager->GetCurrentScreen() != GameScreen::ingredients) GoToTable();
    ASSERT_TRUE(game->doughButton);
    h.Tap(game->doughButton->transform()->position().xy(), forno_test::Space::World);
  }

  forno_test::Harness h;
  GameManager* game = nullptr;
};

}  // namespace Vorozedo
