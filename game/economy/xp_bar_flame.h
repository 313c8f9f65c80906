// A flame riding the end of the experience bar while it grows: each frame it sits where the
// bar's fill ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace Vorozedo {

class XPBarFlame : public engine::Component {
 public:
  // The filled bar the flame follows; the flame is its child.
  engine::Ref<engine::Image> _XPBarMask;

  void StartUpdatingPosition() { following_ = true; }
  void StopUpdatingPosition() { following_ = false; }
  bool following() const { return following_; }
  // After the frame's tweens, so the flame sits at this frame's fill.
  void LateUpdate() override;

 private:
  bool following_ = false;
};

}  // namespace Vorozedo
