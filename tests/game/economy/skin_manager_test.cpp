// The cook's skins: what a start owns by what is stored, wearing one, and a skin bought in the
// store worn on the cook after a restart.
#include "game/economy/skin_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/economy/player_visuals.h"
#include "game/kitchen/cook_postures.h"
#include "tests/game/economy/store_fixture.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using engine::GameObject;
using engine::PlayerPrefs;

class SkinManagerTest : public ::testing::Test {
 protected:
  // Five skins, as a scene builds the manager: inactive, handed its skins, then woken.
  SkinManager* Make() {
    auto* go = GameObject::Create("Skins");
    go->SetActive(false);
    auto* skins = go->AddComponent<SkinManager>();
    skins->_skins.resize(5);
    for (size_t i = 0; i < 5; ++i) skins->_skins[i].name = "skin " + std::to_string(i);
    go->SetActive(true);
    return skins;
  }
  Harness h;
};

// A first start owns the first skin alone, so that the store has the others to sell; a stored
// string keeps its meaning, one character per skin.
TEST_F(SkinManagerTest, NothingStoredOwnsOnlyTheFirstSkinAndAStoredStringKeepsItsMeaning) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    std::vector<bool> owned;
  };
  const Case cases[] = {
      {nullptr, {true, false, false, false, false}}, {"110", {true, true, false, false, false}},
      {"10100", {true, false, true, false, false}},  {"11111", {true, true, true, true, true}},
      {"0", {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetString(SkinManager::SKIN_PROGRESS_KEY, c.stored);
    SkinManager* skins = Make();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(skins->IsSkinUnblocked(i), c.owned[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(skins->SelectedSkinIdx(), 0);
    engine::Destroy(skins->gameObject());
    h.Step();
  }
}

TEST_F(SkinManagerTest, WearingASkinStoresItAtOnceAndTellsTheListenersEvenWhenAlreadyWorn) {
  SkinManager* skins = Make();
  int changes = 0;
  SkinManager::OnSkinChanged.Subscribe(skins, [&changes] { ++changes; });
  skins->UnlockSkin(2);
  skins->SetSelectedSkin(2);
  skins->SetSelectedSkin(skins->_skins[2]);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(PlayerPrefs::GetInt(SkinManager::SELECTED_SKIN_KEY), 2);

  PlayerSkinData stranger;
  stranger.name = "stranger";
  EXPECT_EQ(skins->GetSkinIdx(stranger), 0);
  EXPECT_TRUE(h.log().Contains("Couldn't find Skin \"stranger\" in GetSkinIdx()"));
  skins->SaveSkins();
  EXPECT_EQ(PlayerPrefs::GetString(SkinManager::SKIN_PROGRESS_KEY), "10100");
}

bool IsSkin(const SkinButton& b, int skin) { return b._skin == skin; }

TEST_F(StoreTest, ABoughtSkinIsWornOnTheCookAndStillWornAfterARestart) {
  OpenStore({.money = 200, .hearts = 5});
  PlayerVisuals* cook = game->cook->Visuals;
  EXPECT_EQ(cook->_bodySpriteRenderer->sprite.art, "art/cook_body.svg");

  SkinButton* forest = ShowCard<SkinButton>([](const SkinButton& b) { return IsSkin(b, 2); });
  TapBuy(forest);
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 200 - 90);
  EXPECT_TRUE(forest->_selectedObject->activeSelf());
  EXPECT_EQ(cook->_bodySpriteRenderer->sprite.art, "art/skins/forest_body.svg");
  EXPECT_EQ(cook->_leftArmSpriteRenderer->sprite.art, "art/skins/forest_arm_left.svg");
  EXPECT_FLOAT_EQ(SkinManager::VoicePitch(), 1.08f) << "from content/data/skins.json";

  // Buying a second and tapping the first again wears it without a charge.
  SkinButton* blue = ShowCard<SkinButton>([](const SkinButton& b) { return IsSkin(b, 1); });
  TapBuy(blue);
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Hearts(), 3);
  EXPECT_FALSE(forest->_selectedObject->activeSelf());
  EXPECT_EQ(SkinManager::Instance()->SelectedSkinIdx(), 1);
  TapElement(forest);  // a bought skin's card
  h.Step();
  EXPECT_EQ(SkinManager::Instance()->SelectedSkinIdx(), 2);
  EXPECT_FLOAT_EQ(ProgressManager::Instance()->Money(), 200 - 90);

  Restart();
  LoadAndOpen();
  EXPECT_EQ(SkinManager::Instance()->SelectedSkinIdx(), 2);
  EXPECT_TRUE(SkinManager::Instance()->IsSkinUnblocked(1));
  EXPECT_FALSE(SkinManager::Instance()->IsSkinUnblocked(3));
  EXPECT_EQ(game->cook->Visuals->_bodySpriteRenderer->sprite.art, "art/skins/forest_body.svg");
}

}  // namespace
}  // namespace forno_test
