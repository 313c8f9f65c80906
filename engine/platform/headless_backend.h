// No window, no sound: frames of a fixed 1/60 s, as fast as the machine allows.
#pragma once

#include "engine/platform/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  void PollEvents() override {}
  double NextFrameDelta() override { return kStep; }
  void EndFrame() override {}
  bool headless() const override { return true; }
};

}  // namespace engine
