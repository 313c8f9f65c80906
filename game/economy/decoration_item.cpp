/*
 * Puts the selected look's sprite on the renderer at start, or switches the whole object off when
 * there is nothing to draw.
 */
#include "game/economy/decoration_item.h"

#include "engine/core/game_object.h"

namespace Vorozedo {

void DecorationItem::Start() {
  const DecorationItemData::ItemSkin* look = _decorationItemData ? _decorationItemData->SelectedItemSkin() : nullptr;
  if (!look || look->pictureName.empty() || !_spriteRenderer) {
    gameObject()->SetActive(false);
    return;
  }
  // The renderer's own pivot is carried over, so the new picture hangs from the same point as the
  // old one.
  engine::Sprite s = look->Sprite;
  s.pivot = _spriteRenderer->sprite.pivot;
  _spriteRenderer->sprite = s;
}

}  // namespace Vorozedo
