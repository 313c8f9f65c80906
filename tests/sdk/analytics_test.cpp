#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "sdk/firebase_analytics.h"
#include "tests/sdk/event_lines.h"
#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using sdk::DependencyStatus;
using sdk::FirebaseAnalytics;

class AnalyticsSdkTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FirebaseAnalytics::settings = {};
    FirebaseAnalytics::Initialize(tempDir().str());
  }
  void TearDown() override {
    FirebaseAnalytics::Initialize("");
    FirebaseAnalytics::settings = {};
    EngineTest::TearDown();
  }
  std::vector<nlohmann::json> Lines(const std::string& file = "analytics.jsonl") {
    FirebaseAnalytics::Flush();
    return ReadEventLines(tempDir().path() / file);
  }
};

TEST_F(AnalyticsSdkTest, EventsBecomeJsonLinesInOrderWithTypedParameters) {
  const auto before = std::chrono::system_clock::now();
  FirebaseAnalytics::LogEvent("day_end", {{"day_ended", int64_t{3}}, {"tips", 1.5}, {"who", std::string("cook")}});
  FirebaseAnalytics::LogEvent("day_start", {});

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].at("name"), "day_end");
  EXPECT_EQ(lines[0].at("parameters"), nlohmann::json({{"day_ended", 3}, {"tips", 1.5}, {"who", "cook"}}));
  EXPECT_TRUE(lines[0].at("parameters").at("day_ended").is_number_integer());
  EXPECT_EQ(lines[1].at("name"), "day_start");
  EXPECT_TRUE(lines[1].at("parameters").is_object() && lines[1].at("parameters").empty());
  const double epoch = std::chrono::duration<double>(before.time_since_epoch()).count();
  EXPECT_NEAR(lines[0].at("time").get<double>(), epoch, 5.0) << "stamped with the wall clock";
}

TEST_F(AnalyticsSdkTest, LinesFromSeveralThreadsAreAllWrittenWhole) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 250; ++i) FirebaseAnalytics::LogEvent("e", {{"t", int64_t{t}}, {"i", int64_t{i}}});
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(Lines().size(), 1000u);
}

TEST_F(AnalyticsSdkTest, PastTheSizeCapTheFileMovesAsideAndAFreshOneStarts) {
  FirebaseAnalytics::settings.maxFileBytes = 300;
  FirebaseAnalytics::Initialize(tempDir().str());
  for (int i = 0; i < 12; ++i) FirebaseAnalytics::LogEvent("event", {{"i", int64_t{i}}});

  const auto current = Lines();
  const auto older = Lines("analytics.1.jsonl");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_LE(std::filesystem::file_size(tempDir().path() / "analytics.jsonl"), 300u);
  EXPECT_LE(std::filesystem::file_size(tempDir().path() / "analytics.1.jsonl"), 300u);
  EXPECT_EQ(current.back().at("parameters").at("i"), 11) << "the newest line is in the current file";
  EXPECT_EQ(older.back().at("parameters").at("i").get<int>() + 1, current.front().at("parameters").at("i").get<int>())
      << "the moved file ends where the current one begins";
}

TEST_F(AnalyticsSdkTest, WithoutADataDirectoryEventsAreDroppedWithOneWarning) {
  FirebaseAnalytics::Initialize("");
  FirebaseAnalytics::LogEvent("a", {});
  FirebaseAnalytics::Flush();
  FirebaseAnalytics::LogEvent("b", {});
  FirebaseAnalytics::Flush();
  EXPECT_FALSE(std::filesystem::exists(tempDir().path() / "analytics.jsonl"));
  EXPECT_EQ(logged().Count(engine::LogLevel::Warning, "analytics.jsonl: no data directory"), 1);
}

TEST_F(AnalyticsSdkTest, ADataDirectoryNotMadeYetIsMadeForTheFirstLinesAndAFailedOpenIsRetried) {
  const std::filesystem::path later = tempDir().path() / "later";
  // A file where the directory should be: the first batch cannot be written.
  { std::ofstream(later) << "in the way"; }
  FirebaseAnalytics::Initialize(later.string());
  FirebaseAnalytics::LogEvent("lost", {});
  FirebaseAnalytics::Flush();
  EXPECT_EQ(logged().Count(engine::LogLevel::Error, "Cannot write"), 1);

  std::filesystem::remove(later);
  FirebaseAnalytics::LogEvent("kept", {});
  FirebaseAnalytics::Flush();
  const auto lines = ReadEventLines(later / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u) << "the directory is made and the file opened with the next batch";
  EXPECT_EQ(lines[0].at("name"), "kept");
}

struct CheckCase {
  const char* name;
  DependencyStatus status;
};

class DependencyCheck : public AnalyticsSdkTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(DependencyCheck, AnswersOnAWorkerThreadAfterItsTime) {
  FirebaseAnalytics::settings.dependencyStatus = GetParam().status;
  FirebaseAnalytics::settings.checkSeconds = 0.1;
  std::atomic<bool> answered = false;
  std::thread::id answeredOn;
  DependencyStatus answer{};
  const auto started = std::chrono::steady_clock::now();
  FirebaseAnalytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    answeredOn = std::this_thread::get_id();
    answer = status;
    answered = true;
  });
  EXPECT_FALSE(answered) << "the check takes a moment";

  const auto status = FirebaseAnalytics::WaitForDependencyCheck(5);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, GetParam().status);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
  while (!answered) std::this_thread::yield();
  EXPECT_EQ(answer, GetParam().status);
  EXPECT_NE(answeredOn, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Statuses, DependencyCheck,
                         ::testing::Values(CheckCase{"Available", DependencyStatus::Available},
                                           CheckCase{"Missing", DependencyStatus::UnavailableMissing},
                                           CheckCase{"UpdateRequired", DependencyStatus::UnavailableUpdateRequired}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnalyticsSdkTest, WaitingOnACheckStillUnderWayGivesUpAtItsTimeout) {
  FirebaseAnalytics::settings.checkSeconds = 0.5;
  FirebaseAnalytics::CheckAndFixDependenciesAsync(nullptr);
  EXPECT_FALSE(FirebaseAnalytics::WaitForDependencyCheck(0.01));
  EXPECT_TRUE(FirebaseAnalytics::WaitForDependencyCheck(5));
}

}  // namespace
}  // namespace forno_test
