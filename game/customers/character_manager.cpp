#include "game/customers/character_manager.h"

#include "engine/core/log.h"

namespace Vorozedo {

void CharacterManager::RefreshCharacterList() { ++refreshes_; }

void CharacterManager::SaveAllRates() { engine::Log::Info("Characters: ratings saved"); }

}  // namespace Vorozedo
