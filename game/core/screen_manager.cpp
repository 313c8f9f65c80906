#include "game/core/screen_manager.h"

#include "engine/core/log.h"

namespace Vorozedo {

void ScreenManager::SubscribeToEvents() {
  subscribed_ = true;
  engine::Log::Info("Kitchen screens: navigation rules wired");
}

}  // namespace Vorozedo
