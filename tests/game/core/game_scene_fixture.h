// Boots the real game scene headless with the project's content, and reaches its pieces.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/content.h"
#include "game/core/door_opening.h"
#include "game/core/game_manager.h"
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

  forno_test::Harness h;
  GameManager* game = nullptr;
};

}  // namespace Vorozedo
