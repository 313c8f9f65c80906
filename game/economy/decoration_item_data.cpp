/*
 * Keeps the owned and selected looks of one place in step between memory and the preference store.
 * Initialize must run after ItemSkins is filled and before the state is used; from then on
 * UnlockItemSkin and SelectItemSkin write each change to both sides. The Selected flags mirror
 * _selectedIdx, so the two have to change together.
 */
#include "game/economy/decoration_item_data.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/prefs/checked_prefs.h"
#include "engine/prefs/player_prefs.h"

namespace Vorozedo {

using engine::PlayerPrefs;

namespace {

// The fixed width keeps place and look apart in a key: place 1 with look 2 ends in "0102". This
// holds for numbers from 0 to 99.
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

const char* DecorationName(DecorationId id) {
  switch (id) {
    case DecorationId::Wall: return "Wall";
    case DecorationId::Plant: return "Plant";
    case DecorationId::Painting1: return "Painting1";
    case DecorationId::Painting2: return "Painting2";
    case DecorationId::Menu: return "Menu";
  }
  return "?";
}

std::string DecorationItemData::UnlockKey(DecorationId id, int skinIdx) {
  return ITEM_SKIN_UNLOCKED_KEY + TwoDigits(static_cast<int>(id)) + TwoDigits(skinIdx);
}

std::string DecorationItemData::SelectedKey(DecorationId id) {
  return ITEM_SKIN_SELECTED_IDX_KEY + TwoDigits(static_cast<int>(id));
}

void DecorationItemData::Initialize() {
  _selectedIdx = engine::ReadStoredInt(SelectedKey(decorationId), 0);
  // Owning a look means that its key exists; the stored number is not consulted. Look 0 needs no
  // key.
  for (size_t i = 0; i < ItemSkins.size(); ++i)
    ItemSkins[i].Unlocked = i == 0 || PlayerPrefs::HasKey(UnlockKey(decorationId, static_cast<int>(i)));
  // A stored index beyond the list, or one whose look is not owned, becomes 0 in memory while the
  // store keeps its old value. The range tests must come before the lookup, which would otherwise
  // index outside the list.
  if (_selectedIdx < 0 || !IsValidSkinIdx(_selectedIdx) || !ItemSkins[static_cast<size_t>(_selectedIdx)].Unlocked)
    _selectedIdx = 0;
  for (size_t i = 0; i < ItemSkins.size(); ++i) ItemSkins[i].Selected = static_cast<int>(i) == _selectedIdx;
}

// A look that is already owned returns early, so autoSelect has an effect only when the look is
// newly unlocked.
void DecorationItemData::UnlockItemSkin(int skinIdx, bool autoSelect) {
  if (!IsValidSkinIdx(skinIdx) || IsItemSkinUnlocked(skinIdx)) return;
  ItemSkins[static_cast<size_t>(skinIdx)].Unlocked = true;
  PlayerPrefs::SetInt(UnlockKey(decorationId, skinIdx), 1);
  if (autoSelect) SelectItemSkin(skinIdx);
}

// Ownership is not tested here, so the caller must offer owned looks only. A stored choice that is
// not owned falls back to look 0 at the next Initialize.
void DecorationItemData::SelectItemSkin(int skinIdx) {
  if (!IsValidSkinIdx(skinIdx) || skinIdx == _selectedIdx) return;
  if (SelectedItemSkin()) ItemSkins[static_cast<size_t>(_selectedIdx)].Selected = false;
  _selectedIdx = skinIdx;
  ItemSkins[static_cast<size_t>(skinIdx)].Selected = true;
  PlayerPrefs::SetInt(SelectedKey(decorationId), skinIdx);
}

// Makes the same range test as IsValidSkinIdx but without its warning, so it suits plain queries.
bool DecorationItemData::IsItemSkinUnlocked(int skinIdx) const {
  return skinIdx >= 0 && skinIdx < static_cast<int>(ItemSkins.size()) &&
         ItemSkins[static_cast<size_t>(skinIdx)].Unlocked;
}

bool DecorationItemData::IsValidSkinIdx(int skinIdx) const {
  if (skinIdx >= 0 && skinIdx < static_cast<int>(ItemSkins.size())) return true;
  engine::Log::Warning(std::string("TRYING TO SELECT UNEXISTENT ITEM SKIN!!! (") + DecorationName(decorationId) + ", " +
                       std::to_string(skinIdx) + ")");
  return false;
}

// The pointer leads into ItemSkins and lasts only until that list is resized; an empty list gives
// null.
const DecorationItemData::ItemSkin* DecorationItemData::SelectedItemSkin() const {
  return _selectedIdx >= 0 && _selectedIdx < static_cast<int>(ItemSkins.size())
             ? &ItemSkins[static_cast<size_t>(_selectedIdx)]
             : nullptr;
}

}  // namespace Vorozedo
