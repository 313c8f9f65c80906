// The networks call back on threads of their own; everything the ads layer does with a callback
// happens on the main thread, and a burst of them from many threads at once loses none.
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <thread>

#include "sdk/ads_sandbox/mediation_ads.h"
#include "tests/ads/ads_manager_fixture.h"

namespace forno_test {
namespace {

using namespace Quillborn;

TEST_F(AdsManagerTest, ABurstOfCallbacksFromManyThreadsIsHandledWholeOnTheMainThread) {
  constexpr int kThreads = 8;
  constexpr int kEach = 250;
  realNetwork = true;
  AdsConfiguration config;
  config.m_androidLevelPlayAppKey = " 1a2b3c4d5 ";  // trimmed by the manager
  Boot(nlohmann::json{{"AdSettings", nlohmann::json::object()}}, "RU", config);
  ASSERT_EQ(ads->GetSelectedAdNetwork(), AdNetwork::LEVELPLAY);
  ASSERT_TRUE(Driver::StepUntilForReal([this] { return ads->IsSDKInitialized(); }));

  const std::thread::id main = std::this_thread::get_id();
  std::map<int, std::vector<int>> received;  // by sending thread, in the order handled
  int offMain = 0;
  engine::ScopedConnection c = AdsManager::OnPaidEvent_LevelPlay.Subscribe([&](const ImpressionData& d) {
    if (std::this_thread::get_id() != main) ++offMain;
    received[std::stoi(d.instanceId)].push_back(std::stoi(d.auctionId));
  });

  std::latch go(kThreads);
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([t, &go] {
      go.arrive_and_wait();  // all start together
      for (int i = 0; i < kEach; ++i) {
        sdk::mediation::ImpressionData d;
        d.instanceId = std::to_string(t);
        d.auctionId = std::to_string(i);
        sdk::mediation::Mediation::OnImpressionDataReady.Raise(d);
      }
    });
  for (std::thread& s : senders) s.join();
  auto total = [&] {
    size_t n = 0;
    for (const auto& [thread, ids] : received) n += ids.size();
    return n;
  };
  ASSERT_TRUE(Driver::StepUntilForReal([&] { return total() >= kThreads * kEach; }));
  Step(3);

  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(total(), static_cast<size_t>(kThreads * kEach)) << "none lost, none twice";
  std::vector<int> inOrder(kEach);
  for (int i = 0; i < kEach; ++i) inOrder[static_cast<size_t>(i)] = i;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(received[t], inOrder) << "each thread's callbacks in the order sent";
}

}  // namespace
}  // namespace forno_test
