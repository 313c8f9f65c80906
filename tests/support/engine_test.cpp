#include "tests/support/engine_test.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/platform/engine_state.h"

namespace forno_test {

using namespace engine;

void EngineTest::SetUp() {
  Log::SetEcho(false);
  log_ = std::make_unique<LogCapture>();
  Engine::Get().Reset();
  Application::ResetForTests();
  InstallFrameSystems();
}

void EngineTest::TearDown() { Engine::Get().Reset(); }

void EngineTest::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Engine::Get().Frame(dt);
}

void EngineTest::StepSeconds(double seconds, double dt) {
  for (double t = 0; t < seconds - 1e-9; t += dt) Engine::Get().Frame(dt);
}

const TempDir& EngineTest::tempDir() {
  if (!tempDir_) tempDir_ = std::make_unique<TempDir>();
  return *tempDir_;
}

}  // namespace forno_test
