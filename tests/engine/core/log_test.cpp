#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace forno_test {
namespace {

using namespace engine;

TEST(LogCapture, SeesLinesWrittenWhileAlive) {
  Log::SetEcho(false);
  Log::Info("before");
  LogCapture capture;
  Log::Warning("first warning");
  Log::Error("broken file x.json");
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.Count(LogLevel::Error, "x.json"), 1);
  EXPECT_FALSE(capture.Contains("before"));
}

}  // namespace
}  // namespace forno_test
