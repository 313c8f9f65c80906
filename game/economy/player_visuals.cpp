/*
 * Copies the worn skin's three sprites onto the rig, once at Start and again on each
 * OnSkinChanged. With no skin manager or no valid selection the rig keeps what it has on.
 */
#include "game/economy/player_visuals.h"

#include "game/economy/skin_manager.h"

namespace Vorozedo {

namespace {

// Puts PICTURE on RENDERER, keeping the pivot the rig hangs it from.
void Dress(engine::SpriteRenderer* renderer, const engine::Sprite& picture) {
  // A skin part without art leaves the renderer's present picture in place.
  if (!renderer || picture.art.empty()) return;
  engine::Sprite s = picture;
  s.pivot = renderer->sprite.pivot;
  renderer->sprite = s;
}

}  // namespace

void PlayerVisuals::Start() {
  SkinManager::OnSkinChanged.Subscribe(this, &PlayerVisuals::SetUp);
  SetUp();
}

// The event is static and outlives this component, so a subscription left behind would call into a
// destroyed object.
void PlayerVisuals::OnDestroy() { SkinManager::OnSkinChanged.UnsubscribeAll(this); }

void PlayerVisuals::SetUp() {
  const SkinManager* skins = SkinManager::Instance();
  const PlayerSkinData* worn = skins ? skins->SelectedSkin() : nullptr;
  if (!worn) return;
  Dress(_bodySpriteRenderer.get(), worn->Body);
  Dress(_leftArmSpriteRenderer.get(), worn->LeftArm);
  Dress(_rightArmSpriteRenderer.get(), worn->RightArm);
}

void PlayerVisuals::SetHandsUnderTable() {
  handsUnderTable_ = true;
  for (engine::SpriteRenderer* hand : {_leftArmSpriteRenderer.get(), _rightArmSpriteRenderer.get()})
    if (hand) hand->sortingLayerName = "Cook";
}

}  // namespace Vorozedo
