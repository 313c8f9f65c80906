/*
 * Composes the hands' tap and press-move-release gestures into sequences that the caller loops or
 * kills.
 */
#include "game/tutorial/tutorial_hand.h"

#include "engine/tween/tweens.h"

namespace Vorozedo {

using engine::Tween;
using engine::Tweens;

Tween TutorialHandBase::TapAnim(float time) {
  return Tweens::Sequence().AppendCallback([this] { Tap(); }).AppendInterval(time).AppendCallback([this] { Untap(); });
}

Tween TutorialHand::TapMoveAnim(float time, Tween tween) {
  // With TIME 1 and a one second move this lasts 0.1 + 1 + 1 + 1 + 0.1 = 3.2 seconds.
  return Tweens::Sequence()
      .Append(DOFade(1, 0.1f))
      .AppendCallback([this] { Tap(); })
      .AppendInterval(time)
      .Append(tween)
      .AppendCallback([this] { Untap(); })
      .AppendInterval(time)
      .Append(DOFade(0, 0.1f));
}

Tween TutorialHandUI::TapMoveAnim(float time, Tween tween) {
  // Moves as soon as it presses; TIME is held at the end, still pressed.
  return Tweens::Sequence()
      .Append(DOFade(1, 0.1f))
      .AppendCallback([this] { Tap(); })
      .Append(tween)
      .AppendInterval(time)
      .AppendCallback([this] { Untap(); })
      .Append(DOFade(0, 0.1f));
}

}  // namespace Vorozedo
