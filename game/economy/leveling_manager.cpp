/*
 * Opening sets its flag even when there is no game or store to bring in, and a null review leaves
 * both totals unchanged.
 */
#include "game/economy/leveling_manager.h"

#include "game/core/game_manager.h"
#include "game/customers/pop_review.h"
#include "game/economy/store_manager.h"

namespace Vorozedo {

void LevelingManager::Open() {
  opened_ = true;
  if (GameManager* game = GameManager::Instance())
    if (game->storeManager) game->storeManager->JumpIn();
}

void LevelingManager::ReceiveReview(PopReview* review) {
  if (!review) return;
  ++reviewsReceived_;
  starsReceived_ += review->NumStars();
}

}  // namespace Vorozedo
