#include <gtest/gtest.h>

#include "app/launcher.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

// A --replay that names no recording stops the launch with one error line and exit code 2.
TEST(ReplayFlag, NamingNoFileExitsWithCodeTwoAndOneLine) {
  engine::Log::SetEcho(false);
  TempDir dir;
  const std::vector<std::string> targets = {dir.str(), (dir.path() / "missing.jsonl").string()};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    engine::LogCapture log;
    EXPECT_EQ(RunForno({"--headless", "--data-dir", (dir.path() / "data").string(), "--replay", target}), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, target), 1);
  }
}

}  // namespace
}  // namespace forno_test
