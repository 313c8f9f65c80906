#include "app/scenes/decorations_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "game/economy/decoration_data.h"
#include "game/economy/decoration_item.h"

using namespace engine;
using Vorozedo::DecorationId;

namespace decorations_builder {

namespace {

// Where each place hangs on bg_delivery (world units from its centre), and its pivot in its
// pictures' own pixels (none: the centre). See content/art/README.md.
struct Place {
  DecorationId id;
  Vector3 at;
  Vector2 pivotPx;
};
constexpr Place kPlaces[] = {
    {DecorationId::Wall, {0, 1.0f, 0}, {-1, -1}},            // over the terracotta band
    {DecorationId::Plant, {0, 2.05f, 0}, {110, 275}},        // standing on the wall's ledge
    {DecorationId::Painting1, {-5.05f, 3.3f, 0}, {-1, -1}},  // under the left window
    {DecorationId::Painting2, {5.05f, 3.3f, 0}, {-1, -1}},   // under the right window
    {DecorationId::Menu, {0, 7.5f, 0}, {-1, -1}},            // over the menu board
};

}  // namespace

Vorozedo::DecorationManager* BuildDecorations(Transform* root) {
  auto* go = GameObject::Create("Decorations", root);
  go->SetActive(false);
  auto* manager = go->AddComponent<Vorozedo::DecorationManager>();
  manager->_decorationItems = decoration_data::Read();
  for (Vorozedo::DecorationItemData& item : manager->_decorationItems)
    for (Vorozedo::DecorationItemData::ItemSkin& look : item.ItemSkins)
      if (!look.pictureName.empty()) look.Sprite = scene_kit::Art(look.pictureName);
  for (const Place& place : kPlaces) {
    const Vorozedo::DecorationItemData* data = manager->Find(place.id);
    if (!data) continue;
    // The first look with a picture gives the place its pivot; the item shows the selected one.
    std::string art;
    for (const auto& look : data->ItemSkins)
      if (art.empty()) art = look.pictureName;
    if (art.empty()) continue;  // a place with no picture at all never shows
    SpriteRenderer* renderer = scene_kit::WorldArt(Vorozedo::DecorationName(place.id), go->transform(), art, place.at,
                                                   "Furniture", 0, place.pivotPx);
    auto* item = renderer->gameObject()->AddComponent<Vorozedo::DecorationItem>();
    item->_decorationItemData = data;
    item->_spriteRenderer = renderer;
  }
  go->SetActive(true);
  return manager;
}

}  // namespace decorations_builder
