// Builds the scripted days: the narrative manager with the designers' script, the speech
// bubble its customers talk in over the counter, and the "?" pictures of hidden ingredients.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/customers/character_manager.h"
#include "game/customers/order_manager.h"
#include "game/tutorial/narrative_manager.h"

namespace narrative_builder {

// Adds the manager to MANAGERS with the script naming CAST's characters; its bubble goes on
// the front room's screen, DELIVERY_SCREEN.
Vorozedo::NarrativeManager* AddNarrativeManager(engine::GameObject* managers, Vorozedo::CharacterManager& cast,
                                                engine::Transform* deliveryScreen);
// Gives the order bubble and the order paper the picture shown for a hidden ingredient.
void SetHiddenIngredientPictures(Vorozedo::OrderManager& orders);

}  // namespace narrative_builder
