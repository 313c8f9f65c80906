/*
 * Lays out the counter's money from the designers' data and hands it to the spawner. Each place
 * becomes a hidden pile whose notes, coin stacks and collider follow the counts in the data; the
 * pile points back to the spawner that lists it. The floating texts sit in a pool under an object
 * of their own, which wakes only once the pool is full.
 */
#include "app/scenes/money_builder.h"

#include <algorithm>
#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/text/world_text.h"
#include "game/kitchen/screen_manager.h"

using namespace engine;

namespace money_builder {

namespace {

constexpr const char* kLayer = "Money";
// A pile's layout in world units from its place (the bottom of the note stack): the notes lie
// one over the other on the left, the coins stand in stacks of five to their right.
constexpr float kNoteX = -0.3f, kNoteRise = 0.08f;
// Stacks stand at x 0.5, 0.92, 1.34 and so on; the top coin of a full stack lies at 4 × 0.12 =
// 0.48.
constexpr float kCoinX = 0.5f, kCoinStackGap = 0.42f, kCoinRise = 0.12f;
constexpr int kCoinsPerStack = 5;
constexpr Vector2 kNotePivotPx{70, 64}, kCoinPivotPx{30, 30};
constexpr int kTextOrder = 100;  // the texts float over every pile

Vorozedo::MoneyPile* BuildPile(Transform* root, int index, Vector2 at, const money_data::MoneyData& data,
                               Vorozedo::MoneySpawner& spawner) {
  GameObject* go = GameObject::Create("Money pile " + std::to_string(index), root);
  go->transform()->SetLocalPosition({at.x, at.y, 0});
  auto* pile = go->AddComponent<Vorozedo::MoneyPile>();
  pile->settings = data.pile;
  pile->_spawner = &spawner;

  Transform* notes = scene_kit::Marker("Notes", go->transform(), {kNoteX, 0, 0});
  pile->_billStack = notes;
  // The sorting order rises with the height, so each note covers the one below it. Coins start at
  // order 20, so a pile of more than 20 notes would share orders with them.
  for (int k = 0; k < data.notesPerPile; ++k)
    pile->_bills.push_back(scene_kit::WorldArt("Note", notes, "money/note", {0, kNoteRise * static_cast<float>(k), 0},
                                               kLayer, k, kNotePivotPx));
  // Rounds up, so a part-filled stack counts: 12 coins give (12 + 4) / 5 = 3 stacks, of 5, 5 and
  // 2. No coins give no stacks.
  const int stacks = (data.coinsPerPile + kCoinsPerStack - 1) / kCoinsPerStack;
  for (int s = 0; s < stacks; ++s) {
    Transform* stack =
        scene_kit::Marker("Coins", go->transform(), {kCoinX + kCoinStackGap * static_cast<float>(s), 0, 0});
    pile->coin_piles_anchors.push_back(stack);
    const int inStack = std::min(kCoinsPerStack, data.coinsPerPile - s * kCoinsPerStack);
    for (int k = 0; k < inStack; ++k)
      pile->_coins.push_back(scene_kit::WorldArt("Coin", stack, "money/coin", {0, kCoinRise * static_cast<float>(k), 0},
                                                 kLayer, 20 + k, kCoinPivotPx));
  }
  // The collider covers the whole pile, a little above the highest note or coin.
  const float right = kCoinX + kCoinStackGap * static_cast<float>(std::max(0, stacks - 1)) + 0.35f;
  // With 3 stacks the box runs from -1.05 to 1.69, 2.74 wide around 0.32. Without coins it still
  // keeps the width of one stack. Its height is fixed, from -0.25 to 0.95, whatever the counts.
  const float left = kNoteX - 0.75f;
  auto* collider = go->AddComponent<BoxCollider2D>();
  collider->size = {right - left, 1.2f};
  collider->offset = {(right + left) / 2, 0.35f};
  pile->_collider = collider;
  // Called once the notes, coins, anchors and collider are all in place, and before the pile is
  // hidden.
  pile->Set();
  go->SetActive(false);
  return pile;
}

Vorozedo::MoneyTextSpawner* BuildTexts(Transform* root, const money_data::MoneyData& data) {
  GameObject* go = GameObject::Create("Money texts", root);
  go->SetActive(false);  // wakes with its pool
  auto* spawner = go->AddComponent<Vorozedo::MoneyTextSpawner>();
  spawner->settings = data.text;
  for (int i = 0; i < data.textPool; ++i) {
    auto* text = GameObject::Create("Money text", go->transform())->AddComponent<WorldText>();
    text->block.style.size = 0.55f;
    text->block.style.bold = true;
    text->block.style.color = Color::FromRGB(0xF9D065);
    text->block.outlineWidth = 0.06f;
    text->sortingLayerName = kLayer;
    text->sortingOrder = kTextOrder;
    spawner->_textPool.push_back(text);
  }
  go->SetActive(true);
  return spawner;
}

}  // namespace

// Piles are appended in the order of the data's places, so a second call on the same spawner would
// add a second set. The places are measured from the delivery screen's pivot, where the root
// stands.
void BuildMoneyPiles(Vorozedo::MoneySpawner& spawner, const money_data::MoneyData& data) {
  using Vorozedo::GameScreen;
  GameObject* root = GameObject::Create("Money");
  root->transform()->SetPosition({Vorozedo::ScreenManager::PivotX(GameScreen::delivery), 0, 0});
  spawner.settings = data.spawner;
  for (size_t i = 0; i < data.places.size(); ++i)
    spawner._piles.push_back(BuildPile(root->transform(), static_cast<int>(i), data.places[i], data, spawner));
  spawner._moneyTextSpawner = BuildTexts(root->transform(), data);
}

}  // namespace money_builder
