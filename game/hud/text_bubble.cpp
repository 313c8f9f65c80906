#include "game/hud/text_bubble.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"

namespace Vorozedo {

void TextBubble::Awake() {
  if (!_spriteRend) _spriteRend = GetComponent<engine::SpriteRenderer>();
}

void TextBubble::SetText(const std::string& text) {
  if (!_text) {
    engine::Log::Warning("TextBubble " + name() + ": no text to write \"" + text + "\" in");
    return;
  }
  _text->SetText(text);
}

void TextBubble::Pop(bool v) {
  // A fade-out still running would clear a text set since.
  if (_spriteRend) engine::DOKill(_spriteRend.get());
  if (_text) engine::DOKill(_text.get());
  _popped = v;
  const float alpha = v ? 1.0f : 0.0f;
  const float duration = v ? kPopInDuration : kPopOutDuration;
  if (_spriteRend) engine::DOFade(_spriteRend.get(), alpha, duration);
  if (!_text) return;
  engine::Tween textFade = engine::DOFade(_text.get(), alpha, duration);
  if (!v) {
    engine::Ref<engine::WorldText> text = _text;
    textFade.OnComplete([text] {
      if (text) text->SetText("");
    });
  }
}

}  // namespace Vorozedo
