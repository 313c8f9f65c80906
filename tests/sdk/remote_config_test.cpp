#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/sdk/http_test_server.h"
#include "tests/support/driver.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using sdk::RemoteConfig;

class RemoteConfigTest : public EngineTest {
 protected:
  void TearDown() override {
    RemoteConfig::SetSourceFile("");
    EngineTest::TearDown();
  }
  // Fetches from a file holding TEXT (none when null) and waits for the task.
  RemoteConfig& FetchFrom(const char* text) {
    std::string path;
    if (text) {
      path = (tempDir().path() / "remote.json").string();
      std::ofstream(path) << text;
    }
    RemoteConfig::SetSourceFile(path);
    auto task = RemoteConfig::Get().FetchAndActivate();
    EXPECT_TRUE(Driver::StepUntilForReal([&task] { return task->IsCompleted(); }));
    return RemoteConfig::Get();
  }
};

TEST_F(RemoteConfigTest, AFetchActivatesTheFileValuesAsTextOverTheDefaults) {
  RemoteConfig::Get().SetDefaults({{"img", "DEFAULT"}, {"link", "DEFAULT"}});
  RemoteConfig& rc = FetchFrom(R"({"_sandbox": {"latencyMs": 20}, "DayDuration": 90.5, "img": "http://x/a.png",
                    "json_android": [{"prob": 1}], "on": true})");
  EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Success);
  EXPECT_EQ(rc.GetValue("DayDuration").DoubleValue(), 90.5);
  EXPECT_EQ(rc.GetValue("img").StringValue(), "http://x/a.png");
  EXPECT_EQ(rc.GetValue("img").source, sdk::ValueSource::Remote);
  EXPECT_EQ(rc.GetValue("link").StringValue(), "DEFAULT");
  EXPECT_EQ(rc.GetValue("link").source, sdk::ValueSource::Default);
  EXPECT_EQ(rc.GetValue("json_android").StringValue(), R"([{"prob":1}])");
  EXPECT_EQ(rc.GetValue("on").StringValue(), "true");
  EXPECT_FALSE(rc.GetValue("img").DoubleValue());
  EXPECT_EQ(rc.GetValue("nothing").source, sdk::ValueSource::Static);
  EXPECT_EQ(rc.Keys().size(), 4u);
  EXPECT_FALSE(rc.Activate());  // nothing new since the fetch activated
}

TEST_F(RemoteConfigTest, WithoutAFileTheFetchSucceedsWithNothing) {
  RemoteConfig& rc = FetchFrom(nullptr);
  EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Success);
  EXPECT_TRUE(rc.Keys().empty());
  EXPECT_EQ(logged().Count(engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, ABrokenFileFailsTheFetchWithOneLineNamingIt) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {{R"({"DayDuration": 90, "img": "htt)", "not a JSON object"},
                        {"[1, 2]", "not a JSON object"},
                        {"", "not a JSON object"}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    RemoteConfig& rc = FetchFrom(c.text);
    EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Failure) << c.text;
    EXPECT_EQ(rc.lastFailureReason(), sdk::FetchFailureReason::Error);
    EXPECT_TRUE(rc.Keys().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.text;
    EXPECT_EQ(log.Count(c.says), 1) << c.text;
    EXPECT_EQ(log.Count("remote.json"), 1) << c.text;
  }
  engine::LogCapture log;
  RemoteConfig::SetSourceFile((tempDir().path() / "absent.json").string());
  auto task = RemoteConfig::Get().FetchAndActivate();
  ASSERT_TRUE(Driver::StepUntilForReal([&task] { return task->IsCompleted(); }));
  EXPECT_EQ(RemoteConfig::Get().lastFetchStatus(), sdk::FetchStatus::Failure);
  EXPECT_EQ(log.Count("absent.json"), 1);
}

TEST_F(RemoteConfigTest, TheSandboxFailsThrottlesOrLeavesTheFetchPending) {
  const auto before = std::chrono::system_clock::now();
  RemoteConfig& rc = FetchFrom(R"({"_sandbox": {"throttled": true, "throttleSeconds": 600}, "a": "1"})");
  EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Failure);
  EXPECT_EQ(rc.lastFailureReason(), sdk::FetchFailureReason::Throttled);
  EXPECT_GT(rc.throttledEndTime(), before + std::chrono::seconds(599));
  EXPECT_TRUE(rc.Keys().empty());

  FetchFrom(R"({"_sandbox": {"fail": true}, "a": "1"})");
  EXPECT_EQ(rc.lastFailureReason(), sdk::FetchFailureReason::Error);
  FetchFrom(R"({"_sandbox": {"pending": true}, "a": "1"})");
  EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Pending);
}

TEST_F(RemoteConfigTest, BadSandboxSettingsAndNullValuesGetOneLineEachAndTheRestStands) {
  RemoteConfig& rc = FetchFrom(R"({"_sandbox": {"latencyMs": -4, "fail": "yes", "speed": 2}, "a": null, "b": "2"})");
  EXPECT_EQ(rc.lastFetchStatus(), sdk::FetchStatus::Success);
  EXPECT_EQ(logged().Count("latencyMs"), 1);
  EXPECT_EQ(logged().Count("fail"), 1);
  EXPECT_EQ(logged().Count("speed"), 1);
  EXPECT_EQ(logged().Count("\"a\" is null"), 1);
  EXPECT_EQ(rc.GetValue("b").DoubleValue(), 2);
  EXPECT_EQ(rc.Keys(), std::vector<std::string>{"b"});
}

TEST_F(RemoteConfigTest, AFetchStillRunningWhenTheEngineResetsIsDropped) {
  RemoteConfig::Get().FetchAndActivate();
  engine::Engine::Get().Reset();
  Driver::StepForReal(0.5);
  EXPECT_EQ(RemoteConfig::Get().lastFetchStatus(), sdk::FetchStatus::None);
}

}  // namespace
}  // namespace forno_test
