#include "sdk/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace std::chrono_literals;
using sdk::Watchdog;

class WatchdogTest : public EngineTest {
 protected:
  static constexpr double kStall = 0.3;

  void SetUp() override {
    EngineTest::SetUp();
    Watchdog::Create(
        {.stallSeconds = kStall, .pollSeconds = 0.01}, [this](const std::string& info) { reports.push_back(info); },
        [this](const std::string& text) { notes.push_back(text); });
    Watchdog::Start();
  }
  void TearDown() override {
    Watchdog::Stop();
    EngineTest::TearDown();
  }

  // Frames that beat, each taking FRAME of real time, for SECONDS.
  void RunFrames(std::chrono::duration<double> seconds, std::chrono::milliseconds frame = 5ms) {
    const auto end = std::chrono::steady_clock::now() + seconds;
    while (std::chrono::steady_clock::now() < end) {
      Watchdog::Beat();
      Step();
      std::this_thread::sleep_for(frame);
    }
  }
  // The main thread does not come back for SECONDS.
  static void Block(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  std::vector<std::string> reports;
  std::vector<std::string> notes;
};

TEST_F(WatchdogTest, NormalFramesAreNeverReported) {
  RunFrames(4 * std::chrono::duration<double>(kStall));
  EXPECT_TRUE(reports.empty());
  ASSERT_FALSE(notes.empty());
  EXPECT_NE(notes[0].find("watching the main thread"), std::string::npos);
}

TEST_F(WatchdogTest, AStallPastTheThresholdIsReportedOnceOnTheMainThreadWithItsDetails) {
  RunFrames(50ms);
  Block(3 * kStall);
  EXPECT_TRUE(reports.empty()) << "reports wait for the main thread";
  RunFrames(100ms);

  ASSERT_EQ(reports.size(), 1u) << "one stall, one report";
  EXPECT_NE(reports[0].find("main thread"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("has not responded for 0."), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("threshold 0.30 s"), std::string::npos) << reports[0];
  EXPECT_NE(notes.back().find("responding again after"), std::string::npos) << "the stall's end is noted";
}

TEST_F(WatchdogTest, AStallShorterThanTheThresholdIsNotReported) {
  RunFrames(50ms);
  Block(kStall / 3);
  RunFrames(100ms);
  EXPECT_TRUE(reports.empty());
}

TEST_F(WatchdogTest, EachSeparateStallIsReported) {
  for (int i = 0; i < 2; ++i) {
    RunFrames(50ms);
    Block(2 * kStall);
  }
  RunFrames(100ms);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(WatchdogTest, ForcingAnANRBlocksTheNextFrameAndIsReported) {
  RunFrames(50ms);
  Watchdog::ForceANR();
  const auto before = std::chrono::steady_clock::now();
  Step();
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::duration<double>(2 * kStall));
  RunFrames(100ms);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(WatchdogTest, AStoppedWatchdogReportsNothing) {
  Watchdog::Stop();
  EXPECT_FALSE(Watchdog::running());
  Block(2 * kStall);
  RunFrames(50ms);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace forno_test
