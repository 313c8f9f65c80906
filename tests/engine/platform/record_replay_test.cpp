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

TEST_F(RecordReplay, AFolderIsNotARecording) {
  InputReplay replay;
  EXPECT_FALSE(replay.Load(tempDir().str()));
  EXPECT_EQ(logged().Count(LogLevel::Error, tempDir().str()), 1);
}

// Lines a recorder never writes: each is skipped with its line number, the good ones load.
TEST_F(RecordReplay, ImplausibleLinesAreSkippedWithTheirLineNumber) {
  const std::string good = R"({"t": 0.1, "kind": "down", "id": 0, "x": 10, "y": 20})";
  const std::vector<std::string> bad = {
      R"({"t": 0.1, "kind": "down", "id": 0, "x": 10, "y": 20, "note": ")" + std::string(100000, 'a') + "\"}",
      std::string(100000, '[') + std::string(100000, ']'),
      R"({"t": 0.1, "kind": "down", "id": 0, "x": 1e300, "y": 20})",
      R"({"t": 0.1, "kind": "move", "id": 0, "x": 10, "y": -1e39})",
      R"({"t": 0.1, "kind": "down", "id": 2147483647, "x": 10, "y": 20})",
      R"({"t": 0.1, "kind": "down", "id": -1, "x": 10, "y": 20})",
      R"({"t": -5, "kind": "down", "id": 0, "x": 10, "y": 20})",
      R"({"t": 1e400, "kind": "down", "id": 0, "x": 10, "y": 20})",
      R"({"t": 66666666665, "kind": "up", "id": 0, "x": 10, "y": 20})",
  };
  std::string file = (tempDir().path() / "odd.jsonl").string();
  {
    std::ofstream out(file);
    for (const std::string& line : bad) out << good << "\n" << line << "\n";
  }
  InputReplay replay;
  ASSERT_TRUE(replay.Load(file));
  EXPECT_EQ(replay.size(), bad.size());
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(logged().Count(LogLevel::Error, "odd.jsonl:" + std::to_string(2 * i + 2) + ":"), 1);
  }
  EXPECT_EQ(logged().Count(LogLevel::Error), static_cast<int>(bad.size()));
}

// An edited recording with its times out of order plays in the order of its lines, and says so once.
TEST_F(RecordReplay, EventsOutOfTimeOrderPlayInTheOrderWritten) {
  std::string file = (tempDir().path() / "shuffled.jsonl").string();
  std::ofstream(file) << R"({"t": 0.3, "kind": "down", "id": 0, "x": 10, "y": 20})"
                      << "\n"
                      << R"({"t": 0.1, "kind": "move", "id": 0, "x": 11, "y": 20})"
                      << "\n"
                      << R"({"t": 0.2, "kind": "up", "id": 0, "x": 12, "y": 20})"
                      << "\n";
  InputReplay replay;
  ASSERT_TRUE(replay.Load(file));
  EXPECT_EQ(logged().Count(LogLevel::Warning, "shuffled.jsonl:2"), 1);
  EXPECT_EQ(logged().Count(LogLevel::Warning), 1);
  std::vector<Input::QueuedEvent> played;
  ScopedConnection listening = Input::taken().Subscribe([&](const Input::QueuedEvent& e) { played.push_back(e); });
  replay.QueueUpTo(0.25);
  h.Step();
  EXPECT_TRUE(played.empty());
  replay.QueueUpTo(0.3);
  h.Step();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].kind, Input::Kind::PointerDown);
  EXPECT_EQ(played[1].kind, Input::Kind::PointerMove);
  EXPECT_EQ(played[2].kind, Input::Kind::PointerUp);
  EXPECT_TRUE(replay.finished());
}

}  // namespace
}  // namespace forno_test
