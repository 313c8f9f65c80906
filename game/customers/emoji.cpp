/*
 * Plays one emoji's show as a single tween sequence on its transform and sprite. SetUp picks the
 * picture and makes it transparent, and Anim then needs that zero alpha to fade in from. The
 * timings come from the shared EmojiData, and without data or a renderer nothing is shown.
 */
#include "game/customers/emoji.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void Emoji::SetUp(int stars) {
  if (!data || !spriteRenderer) return;
  if (stars < 1 || stars > EmojiData::kStars) {
    engine::Log::Warning("Emoji: no picture for " + std::to_string(stars) + " stars");
    return;
  }
  spriteRenderer->sprite = data->emojis[static_cast<size_t>(stars - 1)];
  spriteRenderer->color.a = 0;
}

engine::Tween Emoji::Anim() {
  if (!data || !spriteRenderer) return {};
  const EmojiData::Settings& s = data->settings;
  engine::Transform* t = transform();
  // The place to return to is taken at the call, so Anim must start while the emoji is at rest,
  // not halfway through a rise.
  const engine::Vector3 home = t->localPosition();
  gameObject()->SetActive(true);
  // Bound to the emoji: it ends quietly, without its callback, if the emoji goes first.
  return engine::Tweens::Sequence()
      .SetTarget(this)
      .Append(engine::DOLocalMoveY(t, home.y + s.yDistance, s.duration).SetEase(s.ease))
      .Join(engine::DOFade(spriteRenderer.get(), 1, s.fadeInDuration).SetEase(s.fadeInEase))
      .Insert(s.fadeOutTime, engine::DOFade(spriteRenderer.get(), 0, s.fadeOutDuration).SetEase(s.fadeOutEase))
      .OnComplete([this, home] {
        gameObject()->SetActive(false);
        transform()->SetLocalPosition(home);
      });
}

// The fade-out runs on its own clock from the start of the show: 1.1 + 0.3 gives 1.4 s with the
// built-in values, while the rise has ended at 0.8 s.
float Emoji::GetDuration() const { return data ? data->settings.fadeOutTime + data->settings.fadeOutDuration : 0; }

}  // namespace Vorozedo
