#include "game/economy/leveling_manager.h"

#include "game/core/game_manager.h"
#include "game/economy/store_manager.h"

namespace Vorozedo {

void LevelingManager::Open() {
  opened_ = true;
  if (GameManager* game = GameManager::Instance())
    if (game->storeManager) game->storeManager->JumpIn();
}

}  // namespace Vorozedo
