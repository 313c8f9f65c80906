#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/app_loop.h"
#include "engine/platform/engine_state.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/input_recorder.h"
#include "engine/platform/input_replay.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

// Turns every touch into state that depends on where and when it landed, and on the seed.
class Board : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  std::vector<float> trace;
  void OnPointerDown(const PointerEvent& e) override { Add(e, 1); }
  void OnDrag(const PointerEvent& e) override { Add(e, 2); }

 private:
  void Add(const PointerEvent& e, float kind) {
    trace.push_back(kind);
    trace.push_back(e.worldPosition.x + Random::value());
    trace.push_back(static_cast<float>(Time::frameCount()));
  }
};

Board* BuildBoard() {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 10;
  cam->transform()->SetPosition({0, 0, -10});
  auto* go = GameObject::Create("Board");
  go->AddComponent<BoxCollider2D>()->size = {10, 10};
  return go->AddComponent<Board>();
}

// A session starts as the game's does: a fresh engine with pointer routing, the random stream
// seeded, preferences in the test's folder.
class RecordReplay : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::Open(tempDir().str());
    Start(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::Close();
  }
  void Start(uint32_t seed) {
    ResetEngineState();
    Random::InitState(seed);
  }
  Driver h;
};

TEST_F(RecordReplay, AReplayedRecordingReproducesTheSameState) {
  std::vector<float> recorded;
  TempDir dir;
  std::string file = (dir.path() / "session.jsonl").string();
  {
    Start(5);
    Board* board = BuildBoard();
    InputRecorder rec;
    ASSERT_TRUE(rec.Open(file));
    h.Step(3);
    h.Drag({{-3, -3}, {3, 2}}, Space::World, 0.25);
    h.Tap({1, 1}, Space::World);
    h.Circle({0, 0}, 2, true, Space::World);
    recorded = board->trace;
  }
  ASSERT_GT(recorded.size(), 30u);

  Start(5);
  Board* board = BuildBoard();
  InputReplay replay;
  ASSERT_TRUE(replay.Load(file));
  HeadlessBackend backend;
  RunAppLoop(backend, 3.0, &replay);
  EXPECT_TRUE(replay.finished());
  EXPECT_EQ(board->trace, recorded);
}

TEST_F(RecordReplay, UnreadableLinesAreSkippedWithTheirLineNumber) {
  std::string file = (tempDir().path() / "bad.jsonl").string();
  std::ofstream(file) << R"({"t": 0.1, "kind": "down", "id": 0, "x": 10, "y": 20})"
                      << "\n"
                      << "not json\n"
                      << R"({"t": 0.2, "kind": "teleport"})"
                      << "\n"
                      << R"({"t": 0.3, "kind": "key", "key": "Back", "down": true})"
                      << "\n";
  InputReplay replay;
  ASSERT_TRUE(replay.Load(file));
  EXPECT_EQ(replay.size(), 2u);
  EXPECT_EQ(logged().Count(LogLevel::Error, "bad.jsonl:2"), 1);
  EXPECT_EQ(logged().Count(LogLevel::Error, "bad.jsonl:3"), 1);
}

}  // namespace
}  // namespace forno_test
