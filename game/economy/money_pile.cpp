/*
 * Shows a sum of money with a fixed stock of note and coin pictures that are switched on and off.
 * Set empties the pile and records the resting positions that Add depends on, so it must come
 * first. Add drops pictures in; a click takes some out, pays their value and then either resumes
 * the idle hopping or hands the empty pile back to the spawner. The two indices count the shown
 * pictures from the front of each list, while CurrentAmount holds the real value, which can exceed
 * what the pictures are worth.
 */
#include "game/economy/money_pile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/economy/money_spawner.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Tweens;
using engine::Vector3;

namespace {
float RandomIn(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

// Runs once, before anything has moved; a later capture could record a stack in mid-hop or a
// picture in mid-drop. Empty slots store a zero vector so that the indices match those of _bills
// and _coins.
void MoneyPile::CaptureRest() {
  if (restCaptured_) return;
  restCaptured_ = true;
  for (engine::Transform* stack : Stacks()) stackRest_.push_back(stack->localPosition());
  for (auto& bill : _bills) billRest_.push_back(bill ? bill->transform()->localPosition() : Vector3{});
  for (auto& coin : _coins) coinRest_.push_back(coin ? coin->transform()->localPosition() : Vector3{});
}

void MoneyPile::OnDestroy() {
  // The tweens carry callbacks and raw transform pointers, so they must not outlive the pile.
  _punchTween.Kill();
  _idleShakeSequence.Kill();
  _spawnSequence.Kill();
}

// The note stack comes first, then the coin anchors, with missing ones left out. stackRest_ is
// indexed in this same order, so the set of stacks must not change after CaptureRest.
std::vector<engine::Transform*> MoneyPile::Stacks() const {
  std::vector<engine::Transform*> stacks;
  if (_billStack) stacks.push_back(_billStack.get());
  for (const auto& anchor : coin_piles_anchors)
    if (anchor) stacks.push_back(anchor.get());
  return stacks;
}

// This is what the pictures can show, not a limit on what Add accepts: 4 notes of 5 and 10 coins
// of 1 give 30.
float MoneyPile::maxAmount() const {
  return static_cast<float>(_bills.size()) * settings.billValue +
         static_cast<float>(_coins.size()) * settings.coinValue;
}

void MoneyPile::Set() {
  CaptureRest();
  _currentBillIdx = _currentCoinIdx = 0;
  CurrentAmount = 0;
  for (auto& bill : _bills)
    if (bill) bill->gameObject()->SetActive(false);
  for (auto& coin : _coins)
    if (coin) coin->gameObject()->SetActive(false);
  if (_collider) _collider->SetEnabled(false);
}

// The current height is taken as the landing height, so the caller must put the picture at rest
// first. It is lifted before being switched on, to avoid a frame at the landing spot. The sound
// belongs to the start of each drop, so it follows the delay.
void MoneyPile::SpawnFall(engine::SpriteRenderer* picture, float delay) {
  if (!picture) return;
  engine::Transform* t = picture->transform();
  const float rest = t->localPosition().y;
  t->SetLocalPosition(t->localPosition() + Vector3{0, settings.fallHeight, 0});
  picture->gameObject()->SetActive(true);
  _spawnSequence.Insert(delay,
                        engine::DOLocalMoveY(t, rest, settings.fallTime).SetEase(engine::Ease::InQuint).OnStart([] {
                          AudioManager::Play("tip");
                        }));
}

void MoneyPile::Add(float amount) {
  if (amount < 0.01f) return;
  if (_collider) _collider->SetEnabled(true);
  // Pictures still dropping from an earlier payment land at once.
  _spawnSequence.Complete();
  _spawnSequence = Tweens::Sequence().SetTarget(this);
  const int freeBills = static_cast<int>(_bills.size()) - _currentBillIdx;
  const int freeCoins = static_cast<int>(_coins.size()) - _currentCoinIdx;
  // As many notes as fit, then coins for the remainder, each limited by the free pictures. With
  // notes of 5 and coins of 1, an amount of 7.5 shows 1 note and 2 coins; with no free note it
  // shows up to 7 coins.
  const int bills = std::min(static_cast<int>(std::trunc(amount / settings.billValue)), freeBills);
  const int coins = std::min(
      static_cast<int>(std::trunc((amount - static_cast<float>(bills) * settings.billValue) / settings.coinValue)),
      freeCoins);
  for (int k = 0; k < bills; ++k, ++_currentBillIdx) {
    _bills[_currentBillIdx]->transform()->SetLocalPosition(billRest_[_currentBillIdx]);
    SpawnFall(_bills[_currentBillIdx], static_cast<float>(_currentBillIdx) * settings.dropStep);
  }
  for (int k = 0; k < coins; ++k, ++_currentCoinIdx) {
    _coins[_currentCoinIdx]->transform()->SetLocalPosition(coinRest_[_currentCoinIdx]);
    SpawnFall(_coins[_currentCoinIdx], static_cast<float>(bills + k) * settings.dropStep);
  }
  // The full amount counts, including what no picture shows, such as the 0.5 left over from 7.5.
  CurrentAmount += amount;
}

// Hides the last shown note or coin and returns its value, or 0 when nothing is shown.
float MoneyPile::Take() {
  if (shownPictures() == 0) return 0;
  // Chance decides only while both kinds are shown; otherwise the kind that is left is taken, so
  // neither index drops below zero.
  const bool coin = _currentCoinIdx > 0 && (_currentBillIdx == 0 || engine::Random::Range(0, 2) == 1);
  float value;
  if (coin) {
    --_currentCoinIdx;
    _coins[_currentCoinIdx]->gameObject()->SetActive(false);
    value = settings.coinValue;
  } else {
    --_currentBillIdx;
    _bills[_currentBillIdx]->gameObject()->SetActive(false);
    value = settings.billValue;
  }
  // The last picture carries everything left. If a coin of 1 remains with 1.5 on the pile, it pays
  // 1.5 and the amount becomes exactly 0.
  if (shownPictures() == 0) value = CurrentAmount;
  CurrentAmount -= value;
  return value;
}

void MoneyPile::Take(int spriteCount) {
  // An earlier tap's punch ends first, while this tap's money is still on the pile.
  _punchTween.Kill(true);
  // Must follow the kill above, because finishing the earlier punch runs its callback, which can
  // start the idle hopping again.
  StopIdle();
  _spawnSequence.Complete();
  float sum = 0;
  // Asking for more pictures than are shown does no harm, as the extra calls add 0.
  for (int i = 0; i < spriteCount; ++i) sum += Take();
  const bool remains = shownPictures() > 0;
  // An emptied pile stops receiving taps until Add enables the collider again.
  if (_collider) _collider->SetEnabled(remains);
  if (!remains) {
    // Whatever no picture showed goes with the last tap.
    sum += CurrentAmount;
    CurrentAmount = 0;
  }
  // The callback runs after the punch, when the pile may already be gone, so it holds a Ref it can
  // test. The payment below does not wait for it.
  engine::Ref<MoneyPile> self = this;
  _punchTween = engine::DOPunchScale(transform(), {0.1f, 0.3f, 0}, 0.5f, 10, 1).OnComplete([self] {
    if (!self) return;
    // Money may have come onto the pile again while it was punched.
    if (self->shownPictures() > 0 || self->CurrentAmount > 0) {
      self->AnimatePile();
    } else if (self->_spawner) {
      self->_spawner->DespawnPile(self.get());
    }
  });

  AudioManager::Play("cash");
  if (GameManager* game = GameManager::Instance()) game->AddVisualMoney(sum);
  if (_spawner) {
    _spawner->SpawnText(sum, transform()->position() + Vector3{0, 1, 0});
    _spawner->OnMoneyTaken.Raise(sum);
  }
}

void MoneyPile::OnPointerClick(const engine::PointerEvent&) {
  // A pile may hold a fraction that no picture shows; a tap takes that too.
  if (shownPictures() == 0 && CurrentAmount <= 0) return;
  // Takes half of the shown pictures, but at least the set amount. With that amount at 3, a pile
  // of 14 goes to 7, then 4, then 1, then empty.
  Take(std::max(settings.takeSpriteAmount, shownPictures() / 2));
}

void MoneyPile::AnimatePile() {
  StopIdle();
  // Hopping waits for the drops to land, so the two motions do not overlap.
  if (_spawnSequence.IsActive() && _spawnSequence.IsPlaying()) {
    engine::Ref<MoneyPile> self = this;
    _spawnSequence.OnComplete([self] {
      if (self) self->StartIdle();
    });
  } else {
    StartIdle();
  }
}

// Plays one round, a random pause followed by one hop, and its completion calls this again, so
// each round draws new random values.
void MoneyPile::StartIdle() {
  _idleShakeSequence.Kill();
  _idleShakeSequence = Tweens::Sequence().SetTarget(this).AppendInterval(RandomIn(settings.jumpTimeRange));
  // The note stack hops while its first note shows, each coin stack while its first coin does.
  const std::vector<engine::Transform*> stacks = Stacks();
  bool first = true;
  for (size_t i = 0; i < stacks.size(); ++i) {
    engine::Transform* stack = stacks[i];
    const bool shown = stack->childCount() > 0 && stack->GetChild(0)->gameObject()->activeSelf();
    if (!shown) continue;
    const Vector3 rest = stackRest_[i];
    // The hop ends at the recorded rest position, so repeated rounds cannot make a stack drift.
    engine::Tween hop =
        Tweens::Jump([stack] { return stack->localPosition(); }, [stack](Vector3 p) { stack->SetLocalPosition(p); },
                     rest, RandomIn(settings.jumpHeightRange), 1, settings.jumpTime)
            .SetTarget(stack);
    engine::Tween squash =
        engine::DOPunchScale(stack, {0, -RandomIn(settings.jumpScaleRange), 0}, settings.jumpTime, 2, 0.5f);
    // The first hop is appended after the pause and the others join it, so all shown stacks move
    // together. Joining the first as well would start it during the pause.
    if (first) {
      _idleShakeSequence.Append(hop);
      first = false;
    } else {
      _idleShakeSequence.Join(hop);
    }
    _idleShakeSequence.Join(squash);
  }
  engine::Ref<MoneyPile> self = this;
  _idleShakeSequence.OnComplete([self] {
    if (self) self->StartIdle();
  });
}

// A hop killed halfway leaves its stack raised and squashed, so the positions and scales are
// restored. With no idle running there is nothing to undo.
void MoneyPile::StopIdle() {
  if (!_idleShakeSequence.IsActive()) return;
  _idleShakeSequence.Kill();
  ResetPositions();
}

void MoneyPile::ResetPositions() {
  const std::vector<engine::Transform*> stacks = Stacks();
  // The second bound covers a call made before the rest positions were captured.
  for (size_t i = 0; i < stacks.size() && i < stackRest_.size(); ++i) {
    stacks[i]->SetLocalPosition(stackRest_[i]);
    stacks[i]->SetLocalScale({1, 1, 1});
  }
}

}  // namespace Vorozedo
