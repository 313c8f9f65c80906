/*
 * Sends pooled texts round a queue: Awake hides and queues them, SpawnText takes the front one and
 * starts its flight, and the callback at the end of the tween hides it and queues it again. Before
 * Awake the queue is empty, so SpawnText shows nothing.
 */
#include "game/economy/money_text_spawner.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void MoneyTextSpawner::Awake() {
  for (auto& text : _textPool)
    if (text) {
      text->gameObject()->SetActive(false);
      queue_.push_back(text);
    }
}

std::string MoneyTextSpawner::Format(float amount) {
  // The largest float has 39 digits before the point; with "+-", ".00", "$" and the terminator
  // that makes 46 characters.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "+%.2f$", static_cast<double>(amount));
  return buffer;
}

void MoneyTextSpawner::SpawnText(float amount, engine::Vector3 initPos) {
  while (!queue_.empty() && !queue_.front()) queue_.pop_front();
  if (queue_.empty()) return;
  engine::Ref<engine::WorldText> text = queue_.front();
  queue_.pop_front();
  text->SetText(Format(amount));
  text->transform()->SetPosition(initPos);
  engine::Color color = text->color;
  // The last flight faded this text to 0, so without the reset a reused one would stay invisible.
  color.a = 1;
  text->color = color;
  text->gameObject()->SetActive(true);
  // The callback runs after this call has returned, so it holds references it can test, for the
  // spawner and the text alike.
  engine::Ref<MoneyTextSpawner> self = this;
  engine::Tweens::Sequence()
      .SetTarget(text.get())
      .Append(
          engine::DOMoveY(text->transform(), initPos.y + settings.yDistance, settings.duration).SetEase(settings.ease))
      .Join(engine::DOFade(text.get(), 0, settings.duration).SetEase(settings.ease))
      .AppendCallback([self, text] {
        if (!text) return;
        text->gameObject()->SetActive(false);
        if (self) self->queue_.push_back(text);
      });
}

}  // namespace Vorozedo
