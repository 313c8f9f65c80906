// Every tween test starts and ends with no tweens and drives time itself. Callbacks write to
// the fixture's log, which outlives the tweens the fixture kills in TearDown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace forno_test {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Tweens::KillAll();
  }
  void TearDown() override { engine::Tweens::KillAll(); }

  // FRAMES frames of DT seconds on both clocks.
  static void Step(int frames = 1, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) engine::Tweens::Update(dt, dt);
  }
  // A callback that appends NAME to the log.
  std::function<void()> Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }
  // A float tween of x from its current value to END over DURATION, eased Linear.
  engine::Tween Linear(float& x, float end, float duration) {
    return engine::Tweens::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }

  std::vector<std::string> log;
};

}  // namespace forno_test
