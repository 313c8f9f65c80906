// The one fixture of the engine's tests: fresh engine state for each test (no objects,
// scenes, queues or delayed calls; the application's facts reset; the frame's systems
// installed), the log captured and quiet, a temporary folder, and frames at a fixed 1/60 s.
// Folder fixtures derive from it and add the state their module keeps.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void Step(int frames = 1, double dt = 1.0 / 60);
  // Frames of DT until SECONDS have passed.
  static void StepSeconds(double seconds, double dt = 1.0 / 60);

  const engine::LogCapture& logged() const { return *log_; }
  // Made on first use and removed with its contents after the test.
  const TempDir& tempDir();

 private:
  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<TempDir> tempDir_;
};

}  // namespace forno_test
