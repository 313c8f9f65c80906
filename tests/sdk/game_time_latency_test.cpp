// With the game-time switch on (autoplay), each stand-in answers after its latency of game
// frames on the main thread, however much real time passes; with it off, as before.
#include "sdk/game_time_latency.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sdk/ads_sandbox/sdk_thread.h"
#include "sdk/firebase_analytics.h"
#include "sdk/remote_config.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

class GameTimeLatencyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::GameTimeLatency::SwitchOn(true);
  }
  void TearDown() override {
    sdk::GameTimeLatency::SwitchOn(false);
    sdk::RemoteConfig::SetSourceFile("");
    sdk::FirebaseAnalytics::settings = {};
    EngineTest::TearDown();
  }
};

// A stand-in asked for something half a second of latency away: START asks (files go into
// DIR) and gives back whether the answer has come.
struct StandIn {
  const char* name;
  std::function<std::function<bool()>(const std::string& dir)> start;
};

TEST_F(GameTimeLatencyTest, EachStandInAnswersAfterItsLatencyOfGameFramesWhateverTheRealTime) {
  const StandIn standIns[] = {
      {"remote configuration",
       [](const std::string& dir) -> std::function<bool()> {
         const std::string path = dir + "/remote.json";
         std::ofstream(path) << R"({"_sandbox": {"latencyMs": 500}, "DayDuration": 90})";
         sdk::RemoteConfig::SetSourceFile(path);
         auto task = sdk::RemoteConfig::Get().FetchAndActivate();
         return [task] { return task->IsCompleted(); };
       }},
      {"the analytics check",
       [](const std::string&) -> std::function<bool()> {
         sdk::FirebaseAnalytics::settings.checkSeconds = 0.5;
         auto answered = std::make_shared<bool>(false);
         sdk::FirebaseAnalytics::CheckAndFixDependenciesAsync([answered](sdk::DependencyStatus) { *answered = true; });
         return [answered] { return *answered; };
       }},
      {"the sandbox ad networks",
       [](const std::string&) -> std::function<bool()> {
         auto answered = std::make_shared<bool>(false);
         sdk::ads_sandbox::SdkThread::After(0.5, [answered] { *answered = true; });
         return [answered] { return *answered; };
       }},
  };
  for (const StandIn& standIn : standIns) {
    SCOPED_TRACE(standIn.name);
    const std::function<bool()> answered = standIn.start(tempDir().str());
    // Real time alone answers nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Step(2);
    EXPECT_FALSE(answered());
    StepSeconds(0.55);
    EXPECT_TRUE(answered());
  }
}

TEST_F(GameTimeLatencyTest, WorkIsRunOnTheFirstFrameItIsDue) {
  int ranAtFrame = -1;
  int frame = 0;
  sdk::GameTimeLatency::After(0.1, [&] { ranAtFrame = frame; });
  for (frame = 1; frame <= 10; ++frame) Step();
  // The clock reaches 0.1 s on the sixth frame; the queue runs at the start of the next.
  EXPECT_EQ(ranAtFrame, 7);
}

}  // namespace
}  // namespace forno_test
