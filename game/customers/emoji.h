// One emoji over a customer's head: set up with the stars of a rating, it rises while fading
// in, fades out, and goes back where it was, hidden.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/customers/emoji_data.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorozedo {

class Emoji : public engine::Component {
 public:
  // Shared by a customer's emojis.
  std::shared_ptr<const EmojiData> data;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  // The picture of STARS (1 to 5), transparent; other star counts leave it as it is.
  void SetUp(int stars);
  // Shows the emoji and gives its rise and fades; once done it is hidden at its place again.
  engine::Tween Anim();
  // Seconds of Anim: to the end of the fade-out.
  float GetDuration() const;
};

}  // namespace Vorozedo
