// The mark on the dough where the current move starts: a soft disc exactly as big as the area
// a press is taken in, with a pulsing dot in its middle for the finger. It shakes when a press
// misses it, so a player sees where to put the finger and that the last press was not there.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Vorozedo {

class DoughStartTarget : public engine::Component {
 public:
  // The designer's values (the "startTarget" of content/data/dough.json).
  struct Settings {
    // Seconds of one beat of the dot, and its scale at the top of a beat.
    float pulseSeconds = 0.9f;
    float pulseScale = 1.3f;
    // World units and seconds of the sideways shake after a press that missed.
    float shakeDistance = 0.3f;
    float shakeSeconds = 0.35f;
    // World units across the dot.
    float dotSize = 1.0f;
  };
  Settings settings;

  // The disc of the accepted area and the dot on it, both children of this object.
  engine::Ref<engine::SpriteRenderer> area;
  engine::Ref<engine::SpriteRenderer> dot;

  // Puts the mark at world point AT, its disc RADIUS world units round.
  void ShowAt(engine::Vector2 at, float radius);
  void Hide();
  // The "not there" answer.
  void Shake();

  bool shown() const;
  float radius() const { return radius_; }

  void Update() override;
  void OnDestroy() override;

 private:
  float radius_ = 0;
  float beat_ = 0;
};

}  // namespace Vorozedo
