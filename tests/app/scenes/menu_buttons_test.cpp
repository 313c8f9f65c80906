// The menu's buttons and small motions as a player meets them: each tap clicks once and is
// counted by analytics, the pizza lands with one thud, the save notice goes at a tap, and the
// tips screen's picture keeps its placeholder while there is nothing to fetch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/firebase_analytics.h"
#include "services/firebase_manager.h"
#include "shell/load_image.h"
#include "shell/outside_page.h"
#include "shell/policy_popup.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/sdk/event_lines.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;

// The menu after the first day, the notice accepted, the analytics service ready.
void OpenMenu(Harness& h) {
  PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);
  PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 1);
  PlayerPrefs::SetInt("TutorialCompleted", 1);
  UseProjectContent();
  h.LoadScene("Menu");
  ASSERT_TRUE(Driver::StepUntilForReal([] { return FirebaseManager::Instance()->IsFireBaseReady(); }));
  h.StepSeconds(2.5);
}

TEST(MenuButtons, EachTapClicksOnceAndTheNamedOnesAreCounted) {
  Harness h;
  std::vector<std::string> browsed;
  Application::SetBrowser([&browsed](const std::string& url) {
    browsed.push_back(url);
    return true;
  });
  OpenMenu(h);
  const struct {
    const char* button;
    int clicks;         // "button" sounds the tap plays
    const char* event;  // the analytics event it sends, or none
  } taps[] = {
      {"Rate button", 1, "menu_rate"},
      {"Rate later", 1, "rate_later"},
      {"Options button", 1, "menu_options"},
      {"Options music", 1, nullptr},  // the audio manager's own click, once
      {"Options music", 1, nullptr},
      {"Options sound", 0, nullptr},  // switched off, silent
      {"Options sound", 1, nullptr},
      {"Options more games", 1, "options_more_games"},
      {"Options social 3", 1, "options_social"},
      {"Options panel close", 1, nullptr},
      {"Cross promotion", 1, "menu_cross_promo"},
      {"Play", 1, "menu_play"},
  };
  std::vector<std::string> expected;
  for (const auto& t : taps) {
    SCOPED_TRACE(t.button);
    const int before = h.log().Count("Sound button");
    h.TapCentreOf(t.button);
    h.StepSeconds(1.2);
    EXPECT_EQ(h.log().Count("Sound button") - before, t.clicks);
    if (t.event) expected.push_back(t.event);
  }
  sdk::FirebaseAnalytics::Flush();
  const std::vector<nlohmann::json> lines = ReadEventLines(h.dataDir().path() / "analytics.jsonl");
  std::vector<std::string> sent;
  const std::set<std::string> named(expected.begin(), expected.end());
  for (const nlohmann::json& line : lines)
    if (named.contains(line.at("name"))) sent.push_back(line.at("name"));
  EXPECT_EQ(sent, expected);
  const auto social =
      std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.at("name") == "options_social"; });
  ASSERT_NE(social, lines.end());
  EXPECT_EQ(social->at("parameters"), nlohmann::json({{"page", "3"}}));
  const OutsideLinks links = OutsideLinks::Load();
  ASSERT_EQ(browsed.size(), 3u) << "more games, a social page and the promoted game";
  EXPECT_EQ(browsed[0], links.developerPage);
  EXPECT_EQ(browsed[1], links.socialPages[2]);
}

TEST(MenuButtons, ThePizzaLandsWithOneThudAndItsFlourPuffsGoAway) {
  Harness h;
  UseProjectContent();
  PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);
  h.LoadScene("Menu");
  GameObject* pizza = h.FindObject("Menu pizza");
  GameObject* puffs = h.FindObject("Flour puffs");
  ASSERT_TRUE(pizza && puffs);
  h.StepSeconds(0.15);
  EXPECT_LT(pizza->transform()->localScale().x, 0.1f) << "still above the plate";
  EXPECT_EQ(h.log().Count("Sound doughFall"), 0);
  h.StepSeconds(0.3);
  EXPECT_EQ(h.log().Count("Sound doughFall"), 1) << "heard as it lands";
  EXPECT_TRUE(puffs->activeSelf());
  h.StepSeconds(2);
  EXPECT_NEAR(pizza->transform()->localScale().x, 1, 1e-3f);
  EXPECT_FALSE(puffs->activeSelf()) << "the puffs go once their animation is over";
  EXPECT_EQ(h.log().Count("Sound doughFall"), 1) << "once a visit";
}

TEST(MenuButtons, TheSaveNoticeGoesAwayAtATap) {
  Harness h;
  std::filesystem::create_directories(h.dataDir().path() / "prefs.json" / "inside");  // reading it fails
  PlayerPrefs::Open(h.dataDir().str());
  OpenMenu(h);
  GameObject* notice = h.FindObject("Save notice");
  ASSERT_NE(notice, nullptr);
  h.TapCentreOf("Save notice");
  h.Step();
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(h.log().Count("Sound button"), 0) << "a notice is no button to hear";
}

TEST(MenuButtons, WithoutAnAddressTheTipsPictureKeepsItsPlaceholder) {
  Harness h;
  OpenMenu(h);
  const LoadImage* picture = h.Find<LoadImage>(true);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->address.empty()) << "the shipped settings name no picture yet";
  h.StepSeconds(1);
  EXPECT_FALSE(picture->loaded());
  EXPECT_EQ(picture->targetImage->sprite.art, "art/menu/picture_placeholder.svg");
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "Picture"), 0);
}

}  // namespace
}  // namespace forno_test
