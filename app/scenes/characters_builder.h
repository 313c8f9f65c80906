// Composes the cast of characters from data/characters.json: each character with its pictures
// resolved, and the manager that owns them.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/customers/character_data.h"
#include "game/customers/character_manager.h"

namespace characters_builder {

// The cast, in unlock order, with each character's pictures set from its art names.
std::vector<Vorozedo::CharacterData> BuildCast();
// A CharacterManager on OBJECT (still inactive) holding the cast and the shared thresholds.
Vorozedo::CharacterManager* AddCharacterManager(engine::GameObject* object);

}  // namespace characters_builder
