#include "game/customers/client_ad_pop_up.h"

#include "game/core/game_manager.h"
#include "game/customers/client_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

void ClientAdPopUp::PopOut() {
  shown_ = false;
  if (GameManager* game = GameManager::Instance()) game->StartClientSpawn();
}

void ClientAdPopUp::Reward() {
  AudioManager::Play("cash");
  if (GameManager* game = GameManager::Instance())
    if (game->clientManager) game->clientManager->SetHasCliendAdReward(true);
  PopOut();
}

}  // namespace Vorozedo
