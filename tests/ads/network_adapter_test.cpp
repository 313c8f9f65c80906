/*
 * Runs the same rules on both real adapters over their sandboxes: one request at a time, a limit
 * on the wait for an answer, and a reward only for a whole viewing. Each typed test is compiled
 * once per adapter, so it may use only what the two have in common.
 */
#include "ads/network_adapter.h"

#include <gtest/gtest.h>

#include "ads/admob/admob_ads_system.h"
#include "ads/levelplay/level_play_ads_system.h"
#include "engine/core/application.h"
#include "tests/ads/adapter_fixture.h"

namespace forno_test {
namespace {

using namespace Quillborn;
using sdk::ads_sandbox::Format;
using sdk::ads_sandbox::Settings;

// What each network writes when a rewarded advert closes.
const char* RewardedClosedLine(const AdmobAdsSystem*) { return "[Rewarded.OnClosedEvent]"; }
// The overload is picked by the type of the adapter pointer; the pointer itself is not read.
const char* RewardedClosedLine(const LevelPlayAdsSystem*) { return "[Rewarded.OnAdClosedEvent]"; }

template <class Adapter>
class NetworkAdapterTest : public AdapterTest<Adapter> {
 protected:
  // The base goes first because it prepares the host. Only interstitial and rewarded stay on, the
  // formats both networks serve here.
  void SetUp() override {
    AdapterTest<Adapter>::SetUp();
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    AdsConfiguration& c = this->host_.config;
    c.m_useBanner = c.m_useRewardedInterstitial = c.m_useAppOpenAd = false;
  }
};
using Adapters = ::testing::Types<AdmobAdsSystem, LevelPlayAdsSystem>;
TYPED_TEST_SUITE(NetworkAdapterTest, Adapters);

TYPED_TEST(NetworkAdapterTest, ALoadThatNeverAnswersIsDroppedAfterAMinuteAndAskedAgain) {
  Settings()[Format::Interstitial].neverAnswerRate = 1;
  this->host_.config.m_timeBetweenInterstitialRequests = 5;
  this->Start();
  this->driver_.Step();
  ASSERT_EQ(this->adapter_->currentRequest(), AdFormat::INTERSTITIAL);
  // One second short of the limit the request still holds the only slot. Two more seconds make 61
  // and it is dropped.
  this->driver_.StepSeconds(59);
  EXPECT_EQ(this->adapter_->currentRequest(), AdFormat::INTERSTITIAL);
  EXPECT_EQ(this->Requests(AdFormat::REWARDED), 0);  // blocked behind it
  this->driver_.StepSeconds(2);
  EXPECT_EQ(this->LogCount("request got no answer in 60 s; dropped and asked again"), 1);
  // The others get their turn, and the dropped one comes back after its interval.
  ASSERT_TRUE(this->Until([&] { return this->adapter_->IsRewardedAdLoaded(); }));
  Settings()[Format::Interstitial].neverAnswerRate = 0;
  ASSERT_TRUE(this->Until([&] { return this->adapter_->IsInterstitialAdLoaded(); }));
  // The request that was dropped and the one that was filled; the wait in between caused no
  // others.
  EXPECT_EQ(this->Requests(AdFormat::INTERSTITIAL), 2);
}

TYPED_TEST(NetworkAdapterTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
  this->Start();
  const float length = Settings()[Format::Rewarded].seconds;
  const std::string closed = RewardedClosedLine(this->adapter_);
  // One second short of the end pays nothing, a tenth of a second past it pays once.
  for (const double watched : {length - 1.0, length + 0.1}) {
    // Counts run on through both rounds, so each round compares with its own starting values.
    const int rewards = this->HeardCount("reward"), closes = this->LogCount(closed);
    ASSERT_TRUE(this->Until([&] { return this->adapter_->IsRewardedAdLoaded(); }));
    this->adapter_->ShowRewarded();
    ASSERT_TRUE(this->Overlay());
    this->driver_.Step();
    EXPECT_TRUE(engine::Application::isPaused());
    this->Watch(watched);
    this->TapClose();
    // The close is reported after the tap, not during it, and the reward is compared only once
    // that line is there.
    ASSERT_TRUE(this->Until([&] { return this->LogCount(closed) == closes + 1; }));
    EXPECT_EQ(this->HeardCount("reward"), rewards + (watched > length ? 1 : 0)) << watched;
  }
  // The closed advert is replaced at once, and everything was reported on the main thread.
  EXPECT_TRUE(this->Until([&] { return this->adapter_->IsRewardedAdLoaded(); }));
  EXPECT_TRUE(this->AllOnMainThread());
}

}  // namespace
}  // namespace forno_test
