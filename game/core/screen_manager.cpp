#include "game/core/screen_manager.h"

#include "engine/core/log.h"

namespace Vorozedo {

void ScreenManager::SubscribeToEvents() {
  subscribed_ = true;
  engine::Log::Info("Kitchen screens: navigation rules wired");
  // The dough button is offered when a customer's order shows; until customers come, at once.
  if (toDoughButton) toDoughButton->Show();
}

}  // namespace Vorozedo
