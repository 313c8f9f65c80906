// Attaches the adapter of the network chosen for the run to the ads manager's object: what the
// manager's attachAdapter is in the game.
#pragma once

#include "ads/ads_types.h"
#include "ads/i_ads_system.h"
#include "engine/core/game_object.h"

namespace Quillborn {

IAdsSystem* AttachNetworkAdapter(engine::GameObject& object, AdNetwork network);

}  // namespace Quillborn
