// One pile place on the counter: the notes and coins of the money it holds drop in, bob idly
// while they wait, and go as the player taps them, each tap taking half of what is shown.
// The pile only shows money: what it pays out goes to the counter display, never the accounts.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Vorozedo {

class MoneySpawner;

class MoneyPile : public engine::Component, public engine::IPointerClickHandler {
 public:
  struct Settings {
    float billValue = 5;    // money one note shows
    float coinValue = 1;    // money one coin shows
    float fallHeight = 15;  // world units above its rest place a picture drops from
    float fallTime = 0.25f;
    float dropStep = 0.0625f;             // seconds between two pictures starting to drop
    int takeSpriteAmount = 1;             // least pictures a tap takes
    engine::Vector2 jumpTimeRange{3, 5};  // pause before each idle bob, seconds
    float jumpTime = 0.35f;
    engine::Vector2 jumpHeightRange{0.25f, 1.5f};  // bob height, world units
    engine::Vector2 jumpScaleRange{0.25f, 0.5f};   // vertical squash of a bob
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Scene parts, set by the builder: the pictures in the order they are shown, the stacks that
  // bob (the note stack and each coin stack), and the collider that takes taps.
  std::vector<engine::Ref<engine::SpriteRenderer>> _bills;
  std::vector<engine::Ref<engine::SpriteRenderer>> _coins;
  engine::Ref<engine::Transform> _billStack;
  std::vector<engine::Ref<engine::Transform>> coin_piles_anchors;
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<MoneySpawner> _spawner;

  void OnDestroy() override;
  void OnPointerClick(const engine::PointerEvent& e) override;

  float maxAmount() const;
  bool isFull() const { return CurrentAmount >= maxAmount(); }
  int shownPictures() const { return _currentBillIdx + _currentCoinIdx; }
  int shownBills() const { return _currentBillIdx; }
  int shownCoins() const { return _currentCoinIdx; }

  // No picture shown, nothing held. The first call takes the pictures' rest places.
  void Set();
  void Add(float amount);
  // One picture; its value (the last one carries whatever the pile still holds).
  float Take();
  // Takes SPRITE_COUNT pictures at once and pays them to the counter display.
  void Take(int spriteCount);
  void TakeAll() { Take(shownPictures()); }
  // Starts the idle bobbing once the pictures have dropped in.
  void AnimatePile();

  float CurrentAmount = 0;  // money held; may hold fractions that no picture shows

 private:
  void CaptureRest();
  void SpawnFall(engine::SpriteRenderer* picture, float delay);
  void StartIdle();
  void StopIdle();
  void ResetPositions();
  std::vector<engine::Transform*> Stacks() const;

  int _currentBillIdx = 0, _currentCoinIdx = 0;
  bool restCaptured_ = false;
  // Rest places, taken by the first Set: of Stacks(), and of each note and coin.
  std::vector<engine::Vector3> stackRest_, billRest_, coinRest_;
  engine::Tween _punchTween, _idleShakeSequence, _spawnSequence;
};

}  // namespace Vorozedo
