#include "engine/core/main_thread.h"

#include <thread>
#include <vector>

#include "tests/support/engine_test.h"

namespace forno_test {
namespace {

using namespace engine;

class MainThreadTest : public EngineTest {};

TEST_F(MainThreadTest, WorkPostedFromOtherThreadsRunsAtTheNextFrameInOrder) {
  std::vector<int> seen;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) MainThread::Post([&seen, i] { seen.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs off the main thread";
  Step();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  int runs = 0;
  MainThread::Post([&] {
    ++runs;
    MainThread::Post([&] { ++runs; });
  });
  Step();
  EXPECT_EQ(runs, 1);
  Step();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace forno_test
