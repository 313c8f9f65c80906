// The shell's pop-ups on their page, driven with real taps and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/data/content.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "sdk/store_review/review_manager.h"
#include "shell/audio_manager.h"
#include "shell/binari_toggle.h"
#include "shell/confirm_pop_up.h"
#include "shell/options_pop_up.h"
#include "shell/outside_page.h"
#include "shell/policy_popup.h"
#include "shell/pop_up_rate.h"
#include "shell/pop_up_stack.h"
#include "tests/support/designer_file.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using StoreReview::ReviewManager;
using StoreReview::ReviewSettings;

class PopUpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Content::SetRoot(std::string(FORNO_SOURCE_DIR) + "/content");
    Application::SetBrowser([this](const std::string& url) {
      browsed.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    ReviewManager::DefaultSettings() = {};
    Content::SetRoot(savedContentRoot);
  }

  void Load() {
    h.LoadScene("Popups");
    h.Step();
  }
  // The page after the first run's notice has been accepted.
  void LoadAccepted() {
    PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);
    Load();
  }
  void Tap(const std::string& name) { h.TapCentreOf(name); }
  void Settle() { h.StepSeconds(1.2); }
  void Back() {
    h.PressKey(Key::Back);
    Settle();
  }

  bool OptionsShown() const { return h.Find<OptionsPopUp>()->IsShown(); }
  bool RateShown() const { return h.Find<PopUpRate>()->shown; }
  bool HomeShown() const { return h.Find<PopUpHome>()->_shown; }
  bool RestartShown() const { return h.Find<PopUpRestart>()->_shown; }
  std::vector<bool> Shown() const { return {OptionsShown(), RateShown(), HomeShown(), RestartShown()}; }

  const std::string savedContentRoot = Content::Root();
  Harness h;
  std::vector<std::string> browsed;  // what the system browser was asked to open
};

TEST_F(PopUpsTest, ThePrivacyNoticeBlocksPlayUntilAcceptedAndNeverShowsAgain) {
  Load();
  Tap("Show options");
  Back();
  Settle();
  EXPECT_FALSE(OptionsShown()) << "the notice covers everything under it";
  ASSERT_NE(h.Find<PolicyPopup>(), nullptr) << "the back key does not close the notice";

  h.StepSeconds(PolicyPopup::kGrowDelay);
  Tap("Privacy accept");
  Settle();
  EXPECT_EQ(h.Find<PolicyPopup>(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("Policy"), 1);
  Tap("Show options");
  Settle();
  EXPECT_TRUE(OptionsShown());

  Load();
  EXPECT_EQ(h.Find<PolicyPopup>(), nullptr) << "accepted once, never shown again";
  Tap("Show rate");
  Settle();
  EXPECT_TRUE(RateShown());
}

TEST_F(PopUpsTest, EachPopUpOpensByItsButtonAndClosesByTheBackKeyOneAtATime) {
  const struct {
    const char* button;
    std::vector<bool> shown;  // options, rating, home, restart
  } cases[] = {
      {"Show options", {true, false, false, false}},
      {"Show rate", {false, true, false, false}},
      {"Show home", {false, false, true, false}},
      {"Show restart", {false, false, false, true}},
  };
  LoadAccepted();
  for (const auto& c : cases) {
    Tap(c.button);
    Settle();
    EXPECT_EQ(Shown(), c.shown) << c.button;
    Back();
    EXPECT_EQ(Shown(), std::vector<bool>(4, false)) << c.button;
  }
}

TEST_F(PopUpsTest, YesRunsTheScenesActionAndASecondPressWhileMovingIsIgnored) {
  LoadAccepted();
  const struct {
    const char* open;
    const char* yes;
    const char* logged;
  } cases[] = {{"Show home", "Home yes", "Home confirmed"}, {"Show restart", "Restart yes", "Restart confirmed"}};
  for (const auto& c : cases) {
    Tap(c.open);
    Settle();
    Tap(c.yes);
    Settle();
    EXPECT_EQ(h.log().Count(c.logged), 1) << c.yes;
    EXPECT_EQ(Shown(), std::vector<bool>(4, false)) << c.yes;
  }
  // The options button pressed again while the panel still slides in toggles nothing.
  Tap("Show options");
  Tap("Show options");
  Settle();
  EXPECT_TRUE(OptionsShown());
}

TEST_F(PopUpsTest, TheBackKeyClosesTheTopmostPopUpOnly) {
  LoadAccepted();
  Tap("Show options");
  Settle();
  // The automatic rating prompt opens over the options, which close for it.
  h.Find<PopUpRate>()->RateShow(true);
  Settle();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
  h.PressKey(Key::Back);
  EXPECT_FALSE(PopUpStack::AnyOpen());
  Settle();
  EXPECT_FALSE(RateShown());
  Back();
  EXPECT_EQ(Shown(), std::vector<bool>(4, false)) << "with nothing open the back key does nothing";

  // On a first run the notice stays over a prompt opened after it, and keeps the back key.
  PlayerPrefs::DeleteKey(PolicyPopup::PP_policy);
  Load();
  h.Find<PopUpRate>()->RateShow(true);
  Back();
  EXPECT_TRUE(RateShown());
  EXPECT_NE(h.Find<PolicyPopup>(), nullptr);
}

TEST_F(PopUpsTest, TheMusicSwitchSilencesMusicAtOnceAndSurvivesARestart) {
  LoadAccepted();
  Tap("Show options");
  Settle();
  Tap("Options music");
  EXPECT_EQ(PlayerPrefs::GetInt("Music", 1), 0);
  EXPECT_FALSE(AudioManager::Instance()->_musicJuke->enabled());
  EXPECT_FALSE(AudioManager::Instance()->_musicJukeAlter->enabled());

  h.Quit();
  ShutdownGame();
  BootGame(h.dataDir().str(), 1, /*headless=*/true);
  Load();
  EXPECT_FALSE(AudioManager::Instance()->_musicJuke->enabled());
  Tap("Show options");
  Settle();
  std::vector<bool> states;
  for (BinariToggle* toggle : h.FindAll<BinariToggle>())
    states.push_back(toggle->_propertyName == "Music" ? toggle->_state : !toggle->_state);
  EXPECT_EQ(states, std::vector<bool>(2, false)) << "music shows off, sound still on";
  Tap("Options music");
  EXPECT_TRUE(AudioManager::Instance()->_musicJuke->enabled());
  EXPECT_EQ(PlayerPrefs::GetInt("Music", 0), 1);
}

TEST_F(PopUpsTest, RatingGoesThroughTheReviewFlowAndFallsBackToTheStorePage) {
  const std::string storePage = OutsideLinks::Load().StorePageOfApp();
  const struct {
    const char* what;
    ReviewSettings settings;
    std::vector<std::string> opened;
  } cases[] = {
      {"a sheet that takes the focus", {}, {}},
      {"the request fails", {.requestSucceeds = false}, {storePage}},
      {"the flow fails", {.flowSucceeds = false}, {storePage}},
      {"no sheet was shown", {.sheetTakesFocus = false}, {storePage}},
  };
  for (const auto& c : cases) {
    ReviewManager::DefaultSettings() = c.settings;
    browsed.clear();
    PlayerPrefs::DeleteKey(PopUpRate::kRatedKey);
    LoadAccepted();
    Tap("Show rate");
    Settle();
    Tap("Rate now");
    h.StepSeconds(c.settings.requestSeconds + c.settings.flowSeconds + 1);
    EXPECT_EQ(browsed, c.opened) << c.what;
    EXPECT_EQ(PlayerPrefs::GetInt(PopUpRate::kRatedKey), 1) << c.what;
    EXPECT_FALSE(RateShown()) << c.what;
  }
}

TEST_F(PopUpsTest, OnlyTheGamesOwnWebPagesAreOpened) {
  LoadAccepted();
  Tap("Show options");
  Settle();
  Tap("Options social 2");
  Tap("Options more games");
  const OutsideLinks links = OutsideLinks::Load();
  EXPECT_EQ(browsed, (std::vector<std::string>{links.socialPages[1], links.developerPage}));

  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://x"}) {
    const int warnings = h.log().Count(LogLevel::Warning);
    OpenOutsidePage(url);
    EXPECT_EQ(h.log().Count(LogLevel::Warning), warnings + 1) << url;
  }
  EXPECT_EQ(browsed.size(), 2u) << "nothing but web pages reaches the browser";
}

TEST_F(PopUpsTest, ATapOnTheNoticesLinkOpensThePolicyAndATapBesideItDoesNothing) {
  Load();
  h.StepSeconds(PolicyPopup::kGrowDelay + 1);
  GameObject* link = h.FindObject("Privacy link");
  ASSERT_NE(link, nullptr);
  const auto corners = static_cast<RectTransform*>(link->transform())->GetCanvasCorners();
  h.Tap({corners[0].x + 5, (corners[0].y + corners[2].y) / 2}, Space::Canvas);  // the box's left end, no words
  EXPECT_TRUE(browsed.empty());
  Tap("Privacy link");
  EXPECT_EQ(browsed, std::vector<std::string>{OutsideLinks::Load().privacyPage});
  EXPECT_NE(h.Find<PolicyPopup>(), nullptr) << "reading the policy does not accept it";
}

TEST_F(PopUpsTest, TheLinksFileTakesOnlyHttpsAddresses) {
  const OutsideLinks defaults;
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "http://example.com/plain"}) {
    const DesignerFile file(OutsideLinks::kFile);
    const int errors = h.log().Count(LogLevel::Error, "developerPage");
    EXPECT_EQ(OutsideLinks::LoadFrom(file.With("/developerPage", bad)).developerPage, defaults.developerPage) << bad;
    EXPECT_EQ(h.log().Count(LogLevel::Error, "developerPage"), errors + 1) << bad;
  }
}

TEST_F(PopUpsTest, TheRatingButtonStaysHiddenUntilTheFirstDayIsOver) {
  const struct {
    int completed;  // -1: never written
    bool shown;
  } cases[] = {{-1, false}, {0, false}, {1, true}};
  for (const auto& c : cases) {
    PlayerPrefs::DeleteKey("TutorialCompleted");
    if (c.completed >= 0) PlayerPrefs::SetInt("TutorialCompleted", c.completed);
    LoadAccepted();
    Tap("Show options");
    Settle();
    EXPECT_EQ(h.FindObject("Options rate") != nullptr, c.shown) << c.completed;
  }
}

}  // namespace
}  // namespace forno_test
