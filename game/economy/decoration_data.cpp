/*
 * Turns the "places" object of the file into one item per DecorationId, in id order, so a loaded
 * file gives kDecorationCount items and one that fails to load gives an empty list. DecorationName
 * supplies the lookup keys, so its strings must match those in the file. Only the id and the
 * picture names are filled in; sprites and ownership flags keep their defaults.
 */
#include "game/economy/decoration_data.h"

#include "engine/data/content.h"
#include "engine/data/data_file.h"

namespace decoration_data {

using Vorozedo::DecorationId;
using Vorozedo::DecorationItemData;

std::vector<DecorationItemData> Read() { return ReadFile(engine::Content::Path(kFile), kFile); }

std::vector<DecorationItemData> ReadFile(const std::string& path, const std::string& name) {
  std::vector<DecorationItemData> items;
  const engine::DataFile file = engine::DataFile::Load(path, name);
  if (!file.loaded()) return items;
  const engine::DataFile places = file.Object("places");
  // Every place is read, in id order; one missing or broken shows its default look alone.
  for (int id = 0; id < Vorozedo::kDecorationCount; ++id) {
    DecorationItemData item;
    item.decorationId = static_cast<DecorationId>(id);
    const char* place = Vorozedo::DecorationName(item.decorationId);
    std::vector<engine::DataFile> looks =
        places.Has(place) ? places.Object(place).Objects("looks") : std::vector<engine::DataFile>{};
    // A list of 0 or 11 looks is dropped whole rather than cut to the first 10.
    if (looks.empty() || looks.size() > kMostLooks) {
      places.Complain(place, "must list 1 to " + std::to_string(kMostLooks) + " looks", "an empty place");
      looks.clear();
    }
    for (const engine::DataFile& look : looks) {
      DecorationItemData::ItemSkin skin;
      skin.pictureName = look.String("picture", "");
      item.ItemSkins.push_back(std::move(skin));
    }
    // One look without a picture keeps index 0 valid, since look 0 is the fallback selection.
    if (item.ItemSkins.empty()) item.ItemSkins.push_back({});
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace decoration_data
