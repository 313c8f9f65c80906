// The shop's decorations: the stored keys of a look bought and shown, a bad look refused, and a
// look bought in the store shown on the front room's wall from the next day on.
#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/economy/decoration_item.h"
#include "game/economy/decoration_item_data.h"
#include "tests/game/economy/store_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using engine::PlayerPrefs;

// Checks that looks for the shop's decorations are stored, selected and shown. The first tests
// work on the data object alone, built here with three looks, where look 0 is owned from the
// start; the last one buys a look in the real store and reloads the scene. Preferences are what
// links the steps: a second data object, or the next scene, gets back what the first one stored.
DecorationItemData ThreeLooks(DecorationId id) {
  DecorationItemData d;
  d.decorationId = id;
  d.ItemSkins.resize(3);
  d.ItemSkins[1].pictureName = "decorations/painting1_harbour";
  d.Initialize();
  return d;
}

TEST(DecorationItemData, ALookBoughtIsStoredUnderItsPlaceAndIndexAndShownAtOnce) {
  Harness h;
  DecorationItemData painting = ThreeLooks(DecorationId::Painting1);
  EXPECT_TRUE(painting.IsItemSkinUnlocked(0)) << "the default look is owned";
  EXPECT_FALSE(painting.IsItemSkinUnlocked(2));
  painting.UnlockItemSkin(2);
  // The keys are spelled out because players' saved purchases sit under them: a change to how they
  // are built would lose those.
  EXPECT_TRUE(PlayerPrefs::HasKey("ZyJkBKKakp6D0202"));
  EXPECT_EQ(PlayerPrefs::GetInt("BRgGDfI3KEnQC42F02"), 2);
  EXPECT_EQ(painting.selectedIdx(), 2);
  EXPECT_TRUE(painting.ItemSkins[2].Selected);
  EXPECT_FALSE(painting.ItemSkins[0].Selected);

  // A new object with the same id has only the preferences to go by, so this shows that ownership
  // and selection survive a restart.
  const DecorationItemData again = ThreeLooks(DecorationId::Painting1);
  EXPECT_EQ(again.selectedIdx(), 2);
  EXPECT_TRUE(again.IsItemSkinUnlocked(2));
  EXPECT_FALSE(again.IsItemSkinUnlocked(1));
}

TEST(DecorationItemData, ALookThatDoesNotExistIsRefusedWithAWarningAndChangesNothing) {
  Harness h;
  DecorationItemData menu = ThreeLooks(DecorationId::Menu);
  for (int bad : {3, 10, -1}) {
    menu.UnlockItemSkin(bad);
    menu.SelectItemSkin(bad);
  }
  // Three looks make 0 to 2 the valid indices. The count is 2 for index 3 because unlocking and
  // selecting each warn once.
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "TRYING TO SELECT UNEXISTENT ITEM SKIN!!! (Menu, 3)"), 2);
  EXPECT_EQ(menu.selectedIdx(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(DecorationItemData::SelectedKey(DecorationId::Menu)));
}

DecorationItem* ItemAt(Harness& h, DecorationId id) {
  for (DecorationItem* item : h.FindAll<DecorationItem>())
    if (item->_decorationItemData->decorationId == id) return item;
  return nullptr;
}

TEST_F(StoreTest, ALookBoughtInTheStoreShowsOnTheWallFromTheNextDay) {
  OpenStore({.money = 200});
  DecorationItem* wall = ItemAt(h, DecorationId::Wall);
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->gameObject()->activeSelf()) << "the wall's own look is the plain one: nothing over it";
  EXPECT_TRUE(ItemAt(h, DecorationId::Plant)->gameObject()->activeSelf());

  TapBuy(ShowCard<DecorationButton>([](const DecorationButton& b) {
    return b._decorationItemData->decorationId == DecorationId::Wall && b._itemSkinIdx == 1;
  }));
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 200 - 45);
  EXPECT_FALSE(wall->gameObject()->activeSelf()) << "shown from the next scene on";

  // The scene is loaded again, so the wall must be looked up anew; the earlier pointer belongs to
  // the old scene.
  LoadAndOpen();
  wall = ItemAt(h, DecorationId::Wall);
  ASSERT_TRUE(wall->gameObject()->activeSelf());
  EXPECT_EQ(wall->_spriteRenderer->sprite.art, "art/decorations/wall_vine.svg");
}

}  // namespace
}  // namespace forno_test
