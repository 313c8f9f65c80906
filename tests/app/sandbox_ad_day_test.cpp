// A whole day with every ad filled, played from the launch as a player plays it, with taps on
// the real buttons and on the sandbox adverts' close buttons: the app-open ad over the loading
// screen, the advertising customer's ad watched, every payment doubled, interstitials only once
// both gates are open, and the summary's bonus watched and paid into the store.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/app_open_ad_loading.h"
#include "app/scenes/scenes.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "game/core/progress_manager.h"
#include "game/customers/client_ad_pop_up.h"
#include "game/menu/menu_manager.h"
#include "shell/policy_popup.h"
#include "tests/game/core/ads_scene_fixture.h"
#include "tests/game/customers/client_ad_fixture.h"
#include "tests/game/day/day_player.h"

namespace forno_test {
namespace {

using namespace Vorozedo;
using Quillborn::AdsManager;
using Quillborn::AppOpenAdLoading;

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Sees every test advert open. The ones the test did not ask for are the game's interstitials;
// each is noted with whether the game's two gates were open when it came.
class AdWatch : public engine::Component {
 public:
  void Awake() override { AdsManager::OnInterstitialClosed.Subscribe(this, &AdWatch::InterstitialClosed); }
  void LateUpdate() override {
    sdk::ads_sandbox::TestAdOverlay* shown = Overlay();
    if (shown && shown != last_.get()) {
      if (asked_) {
        asked_ = false;
      } else {
        ++interstitials_;
        if (!AdsCentral::Instance()->InterstitialsAllowed()) ++beforeTheGates_;
      }
    }
    last_ = shown;
  }
  // The next advert to open is one the player asked for.
  void Asked() { asked_ = true; }

  int interstitials() const { return interstitials_; }
  int interstitialsClosed() const { return closed_; }
  int beforeTheGates() const { return beforeTheGates_; }

 private:
  void InterstitialClosed() { ++closed_; }

  engine::Ref<sdk::ads_sandbox::TestAdOverlay> last_;
  bool asked_ = false;
  int interstitials_ = 0, closed_ = 0, beforeTheGates_ = 0;
};

class SandboxAdDayTest : public DayPlayerTest {
 protected:
  void SetUp() override {
    // A day of a minute, and the sandbox as `forno --ads-sandbox` loads it.
    UseRemoteAdsWithoutAdFreeTime(h, {{"DayDuration", 60}});
    sdk::ads_sandbox::LoadSettings(std::string(FORNO_SOURCE_DIR) + "/content/data/ads_sandbox_always_fill.json");
    engine::PlayerPrefs::SetInt(AppOpenAdLoading::PP_TIMES_OPENED, 1);  // this is the second launch
    engine::PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);             // accepted on the first
    engine::PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, (1 << static_cast<int>(TutorialType::Count)) - 1);
  }
  void TearDown() override { ForgetTheAdsSettings(); }

  // Nothing full-screen showing, asked for or waiting for a finger to lift.
  static bool NoAdInTheWay() {
    AdsCentral* central = AdsCentral::Instance();
    return !Overlay() && !central->FullScreenAdShowing() && !central->interstitialWaiting();
  }
  // Closes the advert showing now as a player does: once its close button is there.
  void CloseTheAd() {
    ASSERT_TRUE(h.StepUntil([] { return Overlay() && Overlay()->closable(); }, 30));
    TapCloseOnTheAd(h);
    ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() == nullptr; }));
  }
  // Steps until PRED holds, at most SECONDS of play, closing every advert that comes meanwhile.
  bool StepUntilClosingAds(const std::function<bool()>& pred, double seconds) {
    for (int frames = static_cast<int>(seconds / Driver::kStep); !pred(); --frames) {
      if (Overlay()) {
        CloseTheAd();
        if (HasFatalFailure()) return false;
        continue;
      }
      if (frames <= 0) return false;
      h.Step();
    }
    return true;
  }
  // Taps BUTTON for a rewarded ad and watches it to its end.
  void WatchTheRewardedAd(engine::Component* button) {
    ASSERT_TRUE(StepUntilClosingAds(NoAdInTheWay, 30));
    adWatch->Asked();
    TapElement(button);
    ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() != nullptr; }));
    ASSERT_TRUE(h.StepUntil([] { return Overlay()->watchedToEnd(); }, 30));
    CloseTheAd();
  }
  // Taps the piles up, closing the interstitials that come meanwhile.
  void PickUpThePilesClosingAds() {
    MoneySpawner* spawner = game->moneySpawner;
    for (int taps = 0; spawner->IsMoneySpawned() && taps < 40; ++taps) {
      ASSERT_TRUE(StepUntilClosingAds(NoAdInTheWay, 30));
      for (const auto& pile : spawner->_piles)
        if (pile->gameObject()->activeSelf() && pile->_collider->enabled()) {
          h.Tap(PileTapPoint(*pile), Space::World);
          break;
        }
      h.StepSeconds(0.3);
    }
    EXPECT_FALSE(spawner->IsMoneySpawned()) << "every pile picked up";
  }

  AdWatch* adWatch = nullptr;
};

TEST_F(SandboxAdDayTest, ADayWithEveryAdFilledFromTheAppOpenAdToTheWatchedBonus) {
  // The launch tries the app-open ad, over the loading screen.
  h.LoadScene(FirstSceneName());
  auto* loading = h.Find<AppOpenAdLoading>();
  ASSERT_NE(loading, nullptr);
  loading->m_maxTimeInSeconds = 600;  // the sandbox answers in real time, far slower than test frames
  h.Step();
  ASSERT_TRUE(loading->trying());
  ASSERT_TRUE(Driver::StepUntilForReal([] { return Overlay() != nullptr; }, 30));
  EXPECT_EQ(ActiveScene(), "Logo");
  EXPECT_TRUE(loading->m_loadingScreen->activeSelf()) << "behind the app-open ad";
  CloseTheAd();
  // The network reports the close from its own thread; the logo goes on once it has.
  ASSERT_TRUE(Driver::StepUntilForReal([loading] { return !loading->m_loadingScreen->activeSelf(); }));
  ASSERT_TRUE(h.StepUntil([] { return ActiveScene() == "Menu"; }, 10));

  // The menu's play button, once the first rewarded ad has come in.
  AdsManager* ads = AdsManager::Instance();
  ASSERT_TRUE(Driver::StepUntilForReal([ads] { return ads->IsRewardedAdLoaded(); }, 30));
  // A player who has bought two levels of the rolls upgrade: a short shaping.
  for (int level = 0; level < 2; ++level) ProgressManager::Instance()->PurchaseUpgrade(UpgradeType::NumOfRolls);
  auto* menu = h.Find<MenuManager>();
  ASSERT_NE(menu, nullptr);
  h.StepSeconds(1.5);  // the play button grows in
  TapElement(menu->_playButton);
  ASSERT_TRUE(h.StepUntil([] { return ActiveScene() == "Game" && GameManager::Instance(); }, 5));
  game = GameManager::Instance();
  adWatch = game->gameObject()->AddComponent<AdWatch>();
  AdsCentral* central = AdsCentral::Instance();
  EXPECT_FALSE(central->InterstitialsAllowed()) << "the scene's start asks for one before the gates";

  // The advertising customer's offer, accepted and watched to the end.
  ASSERT_TRUE(WaitForTheFrontToOpen(h));
  ClientAdPopUp* offer = game->clientManager->_clientAdPopUp;
  ASSERT_TRUE(h.StepUntil([offer] { return offer->clickable(); }, 5)) << "the advertising customer came first";
  EXPECT_FALSE(game->clientManager->spawning()) << "the day waits for the answer";
  engine::GameObject* watch = h.FindObject("Offer watch");
  ASSERT_NE(watch, nullptr);
  WatchTheRewardedAd(watch->transform());
  ASSERT_TRUE(Driver::StepUntilForReal([this] { return game->clientManager->hasClientAdReward; }));
  ASSERT_TRUE(h.StepUntil([this] { return game->clientManager->spawning() && game->clock->started(); }, 3));
  EXPECT_FLOAT_EQ(game->clock->DayDuration, 60) << "the remote day length";
  // The next rewarded ad comes in while the day runs, for the summary's bonus.
  ASSERT_TRUE(Driver::StepUntilForReal([ads] { return ads->IsRewardedAdLoaded(); }, 30));

  // A customer served and its money picked up, every payment doubled; the counter and the
  // piles hold the day's accounts at every frame.
  const float opening = game->totalMoney();
  AccountsWatch* accounts = game->gameObject()->AddComponent<AccountsWatch>();
  const PizzaJudgement paid = ServeTheFirstCustomer();
  ASSERT_GT(paid.price, 0);
  const float payment = paid.price + paid.tip;
  EXPECT_FLOAT_EQ(MoneyOnTheCounter(*game->moneySpawner), 2 * payment) << "doubled on the counter";
  PickUpThePilesClosingAds();

  // Once both gates are open, a customer who leaves brings an interstitial.
  ASSERT_TRUE(StepUntilClosingAds([central] { return central->InterstitialsAllowed(); }, 90));
  ASSERT_TRUE(Driver::StepUntilForReal([central] { return Overlay() || central->WillInterstitialBeShown(); }, 30));

  // The day ends; its summary shows the ad bonus on its own line.
  DayGlosary* summary = game->daySummary;
  ASSERT_TRUE(
      StepUntilClosingAds([summary] { return summary->figuresIn() && summary->_claimButtons->localScale().x == 1; },
                          game->clock->TimeLeft() + 30));
  EXPECT_GE(adWatch->interstitials(), 1);
  EXPECT_EQ(adWatch->beforeTheGates(), 0) << "no interstitial before both gates were open";
  const float spent = game->moneySpent();
  EXPECT_EQ(summary->_profitText->text(), DayGlosary::Money(payment));
  EXPECT_EQ(summary->_adBonusText->text(), DayGlosary::Money(payment));
  EXPECT_EQ(summary->_totalMoneyText->text(), DayGlosary::Net(2 * payment - spent));
  EXPECT_EQ(accounts->firstMismatch(), "");

  // The summary's bonus, watched to the end, is paid into the stored money.
  ProgressManager* progress = ProgressManager::Instance();
  EXPECT_FLOAT_EQ(progress->Money(), opening + 2 * payment - spent) << "the doubled day is paid";
  ASSERT_TRUE(summary->_rewardedButton->gameObject()->activeInHierarchy()) << "a rewarded ad is ready";
  for (const engine::Button* button : {summary->_rewardedButton.get(), summary->_continueButton.get()}) {
    EXPECT_EQ(Driver::HitAtCentreOf(button), button->gameObject()) << "both buttons are where a tap lands on them";
  }
  const float bonus = summary->currentRewardMoney();
  WatchTheRewardedAd(summary->_rewardedButton);
  ASSERT_TRUE(Driver::StepUntilForReal([summary] { return !summary->_continueButton->interactable; }))
      << "the bonus granted";
  EXPECT_FLOAT_EQ(progress->Money(), opening + 2 * payment - spent + bonus);
  EXPECT_TRUE(StepUntilClosingAds([summary] { return !summary->shown(); }, 10)) << "it closes by itself";
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ProgressManager::MONEY_KEY), opening + 2 * payment - spent + bonus);
  EXPECT_EQ(adWatch->interstitials(), adWatch->interstitialsClosed()) << "every advert not asked for was one";
}

}  // namespace
}  // namespace forno_test
