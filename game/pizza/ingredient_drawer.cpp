#include "game/pizza/ingredient_drawer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/pizza/ingredient_manager.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

namespace {
void SetShown(const engine::Ref<engine::SpriteRenderer>& r, bool shown) {
  if (r) r->gameObject()->SetActive(shown);
}
}  // namespace

void IngredientDrawer::Unlock(bool isUnlocked) {
  if (_closedDrawer) {
    if (closedSprite_.empty()) closedSprite_ = _closedDrawer->sprite;
    _closedDrawer->sprite = isUnlocked || _lockedDrawerSprite.empty() ? closedSprite_ : _lockedDrawerSprite;
    _closedDrawer->color = isUnlocked ? engine::Color::white() : settings.lockedColor;
  }
  SetShown(_closedDrawerLabel, isUnlocked);
  if (_lock) _lock->SetLocked(!isUnlocked);
  SetEnabled(isUnlocked);
}

void IngredientDrawer::Open() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(_openSoundName);
  ShowOpen(true);
  StopRoutine(punching_);
  punching_ = StartRoutine(PunchPieces());
}

void IngredientDrawer::Close() {
  StopRoutine(punching_);
  ShowOpen(false);
}

void IngredientDrawer::ShowOpen(bool open) {
  open_ = open;
  SetShown(_openDrawer, open);
  SetShown(_closedDrawer, !open);
}

engine::Routine IngredientDrawer::PunchPieces() {
  for (const engine::Ref<engine::SpriteRenderer>& piece : _ingredientsInDrawer) {
    co_await engine::WaitRealSeconds(settings.pieceDelay);
    if (!piece) continue;
    engine::Transform* t = piece->transform();
    engine::DOPunchPosition(t, {0, 0.15f, 0}, settings.piecePunchDuration, 10, 1);
    engine::DOPunchScale(t, {0.15f, 0.15f, 0}, settings.piecePunchDuration, 10, 1);
  }
}

void IngredientDrawer::Interactuable(bool isInteractuable) {
  if (_collider) _collider->SetEnabled(isInteractuable);
}

bool IngredientDrawer::IsInteractuable() const { return _collider && _collider->enabled(); }

void IngredientDrawer::OnPointerDown(const engine::PointerEvent&) {
  // A locked drawer is disabled and gets no pointer events; the check keeps a stray call safe.
  if (!enabled()) return;
  GameManager* game = GameManager::Instance();
  if (game && game->ingredientManager) game->ingredientManager->Select(ingredient);
}

// ---- The padlock ----

void IngredientDrawerLock::SetLocked(bool locked) {
  tagTimer_.Kill();
  if (tag) tag->SetActive(false);
  if (_collider) _collider->SetEnabled(locked);
  if (padlock) padlock->gameObject()->SetActive(locked);
}

bool IngredientDrawerLock::tagShown() const { return tag && tag->activeSelf(); }

void IngredientDrawerLock::OnPointerDown(const engine::PointerEvent&) {
  if (!_collider || !_collider->enabled()) return;
  const IngredientDrawer::Settings settings = drawer ? drawer->settings : IngredientDrawer::Settings{};
  AudioManager::Play("locked");
  if (padlock) {
    engine::DOKill(padlock.get(), true);
    engine::DOPunchRotation(padlock.get(), {0, 0, settings.lockShakeDegrees}, settings.lockShakeSeconds, 10, 1);
  }
  if (!tag) return;
  tag->SetActive(true);
  tagTimer_.Kill();
  tagTimer_ = engine::Tweens::Sequence().SetTarget(this);
  tagTimer_.AppendInterval(settings.lockTagSeconds);
  tagTimer_.AppendCallback([t = engine::Ref<engine::GameObject>(tag)] {
    if (t) t->SetActive(false);
  });
}

void IngredientDrawerLock::OnDestroy() { tagTimer_.Kill(); }

}  // namespace Vorozedo
