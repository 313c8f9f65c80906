// One decoration place of the shop (the wall, a plant, two paintings, the menu board): its looks,
// which the player owns and which one is shown. Look 0 is the default and always owned.
#pragma once

#include <string>
#include <vector>

#include "engine/art/sprite.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class DecorationItemData {
 public:
  static constexpr const char* ITEM_SKIN_UNLOCKED_KEY = "ZyJkBKKakp6D";
  static constexpr const char* ITEM_SKIN_SELECTED_IDX_KEY = "BRgGDfI3KEnQC42F";

  struct ItemSkin {
    std::string pictureName;  // empty: the place shows nothing
    engine::Sprite Sprite;    // made ready by the builder
    bool Unlocked = false;
    bool Selected = false;
  };

  DecorationId decorationId = DecorationId::Wall;
  std::vector<ItemSkin> ItemSkins;

  static std::string UnlockKey(DecorationId id, int skinIdx);
  static std::string SelectedKey(DecorationId id);

  // Reads the owned and the shown look from the preference store.
  void Initialize();
  void UnlockItemSkin(int skinIdx, bool autoSelect = true);
  void SelectItemSkin(int skinIdx);
  bool IsItemSkinUnlocked(int skinIdx) const;
  bool IsValidSkinIdx(int skinIdx) const;
  int selectedIdx() const { return _selectedIdx; }
  const ItemSkin* SelectedItemSkin() const;

 private:
  int _selectedIdx = 0;
};

// The name of a decoration place, as designers and log lines write it.
const char* DecorationName(DecorationId id);
constexpr int kDecorationCount = 5;

}  // namespace Vorozedo
