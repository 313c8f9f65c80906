// The bubble a scripted customer speaks in: a rounded bubble whose tail points down at the
// speaker's head, holding one line in the game's font. It pops in with each line and takes a
// tap to move the scene on. Built hidden.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_click_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"

namespace Vorozedo {

class SpeechBubble : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float kPopInDuration = 0.2f;

  // Scene data, set by the builder. This object is the bubble's body, which stays within
  // _screenHalfWidth of its parent's middle; the tail is its child and follows the speaker.
  engine::Ref<engine::SpriteRenderer> _bubble;
  engine::Ref<engine::SpriteRenderer> _tail;
  engine::Ref<engine::WorldText> _text;
  float _screenHalfWidth = 7.5f;
  // The body's half size and the tail's height below it, world units.
  engine::Vector2 _bodyHalfSize{2.3f, 1.2f};
  float _tailHeight = 0.45f;

  // Shows LINE with the tail's tip at TIP (world units), popping in; clears the tap.
  void Say(const std::string& line, engine::Vector3 tip);
  void Hide();
  bool shown() const;
  // The player tapped the bubble since the line was shown.
  bool tapped() const { return tapped_; }

  void OnPointerClick(const engine::PointerEvent& e) override;

 private:
  bool tapped_ = false;
  engine::Tween pop_;
};

}  // namespace Vorozedo
