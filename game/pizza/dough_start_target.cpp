#include "game/pizza/dough_start_target.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void DoughStartTarget::ShowAt(engine::Vector2 at, float radius) {
  engine::DOKill(transform(), true);
  transform()->SetPosition({at.x, at.y, transform()->position().z});
  radius_ = radius;
  if (area) area->sprite.worldSize = {2 * radius, 2 * radius};
  if (dot) dot->sprite.worldSize = {settings.dotSize, settings.dotSize};
  beat_ = 0;
  gameObject()->SetActive(true);
}

void DoughStartTarget::Hide() {
  engine::DOKill(transform(), true);
  gameObject()->SetActive(false);
}

bool DoughStartTarget::shown() const { return gameObject()->activeInHierarchy(); }

void DoughStartTarget::Shake() {
  if (!shown()) return;
  engine::DOKill(transform(), true);
  engine::DOPunchPosition(transform(), {settings.shakeDistance, 0, 0}, settings.shakeSeconds, 10, 1);
}

void DoughStartTarget::Update() {
  if (!dot) return;
  beat_ = std::fmod(beat_ + engine::Time::deltaTime() / settings.pulseSeconds, 1.0f);
  const float swell = 0.5f * (1 - std::cos(beat_ * 2 * engine::kPi));
  const float s = 1 + (settings.pulseScale - 1) * swell;
  dot->transform()->SetLocalScale({s, s, 1});
  dot->color.a = 1 - 0.35f * swell;
}

void DoughStartTarget::OnDestroy() { engine::DOKill(transform(), false); }

}  // namespace Vorozedo
