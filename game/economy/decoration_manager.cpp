/*
 * Loads the stored state of each place on waking, and looks places up by id, giving null for an id
 * that is absent.
 */
#include "game/economy/decoration_manager.h"

namespace Vorozedo {

void DecorationManager::Awake() {
  for (DecorationItemData& item : _decorationItems) item.Initialize();
}

DecorationItemData* DecorationManager::Find(DecorationId id) {
  for (DecorationItemData& item : _decorationItems)
    if (item.decorationId == id) return &item;
  return nullptr;
}

}  // namespace Vorozedo
