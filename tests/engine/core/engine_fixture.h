// Fresh engine state for each core test, stepped at a fixed 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Application::ResetForTests();
  }
  void TearDown() override { Engine::Get().Reset(); }
  static void Step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) Engine::Get().Frame(dt);
  }
  static void StepSeconds(double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Engine::Get().Frame(dt);
  }
};

}  // namespace engine
