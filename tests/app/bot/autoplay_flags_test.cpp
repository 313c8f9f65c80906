// forno --autoplay DAYS [--seed N] [--bot-skill NAME] from the command line: its refusals, and
// a short headless run that prints (and logs) one line a day and exits cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace forno_test {
namespace {

TEST(AutoplayFlags, BadValuesExitWithCodeTwo) {
  engine::Log::SetEcho(false);
  const std::vector<std::vector<std::string>> cases = {
      {"--autoplay"},
      {"--autoplay", "0"},
      {"--autoplay", "two"},
      {"--autoplay", "1000001"},
      {"--autoplay", "1", "--bot-skill", "great"},
      {"--bot-skill"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    EXPECT_EQ(RunForno(args), 2);
  }
}

TEST(AutoplayFlags, AHeadlessRunPlaysItsDayLogsItsLineAndExitsWithZero) {
  engine::Log::SetEcho(false);
  TempDir dir;
  const std::string log = (dir.path() / "log.txt").string();
  EXPECT_EQ(RunForno({"--headless", "--autoplay", "1", "--seed", "3", "--bot-skill", "good", "--data-dir",
                      (dir.path() / "data").string(), "--log-file", log}),
            0);
  std::ifstream file(log);
  std::string text, line;
  while (std::getline(file, line)) text += line + "\n";
  EXPECT_NE(text.find("Autoplay day 1: served "), std::string::npos);
  EXPECT_EQ(text.find("Autoplay stuck"), std::string::npos);
}

}  // namespace
}  // namespace forno_test
