#include "game/economy/xp_bar_flame.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Vorozedo {

void XPBarFlame::LateUpdate() {
  if (!following_ || !_XPBarMask) return;
  const engine::Rect bar = static_cast<engine::RectTransform*>(_XPBarMask->transform())->rect();
  engine::Vector3 at = transform()->localPosition();
  at.x = bar.x + bar.width * _XPBarMask->fillAmount();
  transform()->SetLocalPosition(at);
}

}  // namespace Vorozedo
