#include "game/economy/store_manager.h"

#include "engine/core/log.h"

namespace Vorozedo {

void StoreManager::JumpIn() {
  open_ = true;
  engine::Log::Info("Store: open");
  OnOpenStore.Raise();
}

void StoreManager::JumpOut() {
  open_ = false;
  OnCloseStore.Raise();
}

}  // namespace Vorozedo
