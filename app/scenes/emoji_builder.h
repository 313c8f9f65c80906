// Builds the emojis a customer shows over its head, hidden until a rating sets them off; their
// number and look come from content/data/emojis.json.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/customers/emoji.h"

namespace emoji_builder {

// Sorting layer and order of the emojis: over the customers and their slots.
inline constexpr const char* kLayer = "Clients";
inline constexpr int kOrder = 300;

// The emojis, children of PARENT at its origin, sharing one look.
std::vector<engine::Ref<Vorozedo::Emoji>> BuildEmojis(engine::Transform* parent);

}  // namespace emoji_builder
