// Holds every decoration place of the shop and reads what the player owns and shows there when
// the scene starts; the store's decoration buttons buy looks through it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/economy/decoration_item_data.h"

namespace Vorozedo {

class DecorationManager : public engine::Component {
 public:
  // One per place, handed over by the builder before the object wakes; the list is not resized
  // afterwards, so the store and the items may keep pointers into it.
  std::vector<DecorationItemData> _decorationItems;

  void Awake() override;
  DecorationItemData* Find(DecorationId id);
};

}  // namespace Vorozedo
