// What the network adapters' tests share: a host standing in for the ads manager, the adapter
// on an object of its own over a sandbox network that answers at once and always fills unless
// a test says otherwise, and a record of every event with the thread it was raised on.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "ads/i_ads_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/sdk/ads_sandbox/sandbox_fixture.h"

namespace forno_test {

class TestHost : public Quillborn::IAdsHost {
 public:
  Quillborn::AdsConfiguration config;
  Quillborn::AdmobPlacementIds ids;
  std::string appKey = "1a2b3c4d5";
  std::optional<Quillborn::AdPhase> phase;
  float fullScreenGap = 30;
  int appOpenShown = 0;

  virtual ~TestHost() = default;
  const Quillborn::AdsConfiguration& Configuration() const override { return config; }
  const Quillborn::AdmobPlacementIds& AdmobIds() const override { return ids; }
  const std::string& LevelPlayAppKey() const override { return appKey; }
  std::optional<Quillborn::AdPhase> CurrentAdPhase() const override { return phase; }
  float TimeBetweenFullScreenAdShow() const override { return fullScreenGap; }
  void AppOpenAdShown() override { ++appOpenShown; }
};

template <class Adapter>
class AdapterTest : public AdsSandboxTest {
 protected:
  void SetUp() override {
    AdsSandboxTest::SetUp();
    host_.config.m_useRewardedInterstitial = true;
    adapter_ = engine::GameObject::Create("Ads")->AddComponent<Adapter>();
    adapter_->host = &host_;
    Heard(adapter_->events.OnSDKInitialized, "initialized");
    Heard(adapter_->events.OnRewardEarned, "reward");
    Heard(adapter_->events.OnInterstitialLoaded, "interstitial loaded");
    Heard(adapter_->events.OnInterstitialClosed, "interstitial closed");
    Heard(adapter_->events.OnRewardedLoaded, "rewarded loaded");
    Heard(adapter_->events.OnBannerShown, "banner shown");
    Heard(adapter_->events.OnBannerFailedToLoad, "banner failed");
    adapter_->events.OnLogSent.Subscribe([this](const std::string& line, Quillborn::AdLogContext) {
      lines_.push_back(line);
      threads_.push_back(std::this_thread::get_id());
    });
  }
  void Heard(engine::Event<>& event, std::string name) {
    event.Subscribe([this, name] {
      heard_.push_back(name);
      threads_.push_back(std::this_thread::get_id());
    });
  }
  // Starts the adapter's network and waits for it.
  void Start() {
    adapter_->Initialize();
    ASSERT_TRUE(Until([&] { return adapter_->IsSDKInitialized(); }));
  }
  // Steps frames until PRED holds, while the network answers in real time.
  static bool Until(const std::function<bool()>& pred) { return Driver::StepUntilForReal(pred); }
  int HeardCount(const std::string& name) const {
    return static_cast<int>(std::count(heard_.begin(), heard_.end(), name));
  }
  int LogCount(const std::string& part) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  int Requests(Quillborn::AdFormat f) const {
    return adapter_->metrics(f).GetValue(Quillborn::Metrics::AdMetric::REQUEST);
  }
  int Fills(Quillborn::AdFormat f) const { return adapter_->metrics(f).GetValue(Quillborn::Metrics::AdMetric::FILL); }
  int NoFills(Quillborn::AdFormat f) const {
    return adapter_->metrics(f).GetValue(Quillborn::Metrics::AdMetric::NOFILL);
  }
  // Every event and log line ran on the test's own (main) thread.
  bool AllOnMainThread() const {
    return std::all_of(threads_.begin(), threads_.end(), [&](std::thread::id id) { return id == main_; });
  }

  TestHost host_;
  Adapter* adapter_ = nullptr;
  std::vector<std::string> heard_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
  std::thread::id main_ = std::this_thread::get_id();
};

}  // namespace forno_test
