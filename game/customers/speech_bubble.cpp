/*
 * Places, shows and pops in the bubble for one line of speech. Say can be called again while the
 * bubble is up: it swaps the text, forgets the last tap and restarts the pop, so a caller waits on
 * tapped() afresh for each line.
 */
#include "game/customers/speech_bubble.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

namespace Vorozedo {

void SpeechBubble::Say(const std::string& line, engine::Vector3 tip) {
  gameObject()->SetActive(true);
  if (_text) _text->SetText(line);
  tapped_ = false;
  // The body keeps to the screen; the tail leans out of it to point at the speaker.
  const engine::Transform* parent = transform()->parent();
  const float middle = parent ? parent->position().x : 0;
  // The floor of 0 keeps the clamp's bounds in order when the body is wider than the screen. With
  // the defaults reach is 7.5 - 2.3 = 5.2, so a speaker at x 6 under a parent at 0 gets the body
  // at 5.2 and the tail 0.8 to its right.
  const float reach = std::max(0.0f, _screenHalfWidth - _bodyHalfSize.x);
  const float x = std::clamp(tip.x, middle - reach, middle + reach);
  transform()->SetPosition({x, tip.y + _tailHeight + _bodyHalfSize.y, tip.z});
  if (_tail) _tail->transform()->SetLocalPosition({tip.x - x, -_bodyHalfSize.y - _tailHeight, 0});
  // A pop still running from the previous line would fight the new one over the scale.
  pop_.Kill();
  transform()->SetLocalScale({0, 0, 1});
  pop_ = engine::DOScale(transform(), 1.0f, kPopInDuration).SetEase(engine::Ease::OutBack);
}

void SpeechBubble::Hide() {
  pop_.Kill();
  tapped_ = false;
  gameObject()->SetActive(false);
}

bool SpeechBubble::shown() const { return gameObject()->activeSelf(); }

void SpeechBubble::OnPointerClick(const engine::PointerEvent&) { tapped_ = true; }

}  // namespace Vorozedo
