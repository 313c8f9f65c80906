// The main menu as a player meets it: its three screens moved by swipes and side buttons, the
// play button, the rating rules and every button on screen at both phone shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/event_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "game/core/progress_manager.h"
#include "game/menu/menu_manager.h"
#include "game/menu/screen_manager_menu.h"
#include "game/tutorial/tutorial_manager.h"
#include "shell/localization_manager.h"
#include "shell/options_pop_up.h"
#include "shell/policy_popup.h"
#include "shell/pop_up_rate.h"
#include "shell/session_counter.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

void MarkFirstPizzaDone() { PlayerPrefs::SetInt(TutorialManager::PP_tutorialType, 1); }

// Loads the menu and lets its buttons come in; the privacy notice was accepted before unless
// POLICY_ACCEPTED is false.
void OpenMenu(Harness& h, bool policyAccepted = true) {
  if (policyAccepted) PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);
  UseProjectContent();
  h.LoadScene("Menu");
  h.StepSeconds(2.5);
}

// Which screen is shown, read from what the player sees: the one content that is active.
int ShownScreen() {
  const MenuManager* menu = MenuManager::Instance();
  const bool left = menu->_leftScreenContent->gameObject()->activeSelf();
  const bool mid = menu->_midScreenContent->gameObject()->activeSelf();
  const bool right = menu->_rightScreenContent->gameObject()->activeSelf();
  EXPECT_EQ(left + mid + right, 1) << "one screen at a time once a move has ended";
  return left ? 0 : mid ? 1 : 2;
}

// A fast sideways swipe: three samples far apart, Y up from the canvas' bottom.
void Swipe(Harness& h, float fromX, float toX, float y = 900) {
  h.Drag({{fromX, y}, {(fromX + toX) / 2, y + 5}, {toX, y + 10}}, Space::Canvas, 2 * Driver::kStep);
  h.StepSeconds(0.4);
}

TEST(MenuScene, SwipesMoveBetweenTheThreeScreensAndStopAtTheEnds) {
  Harness h;
  MarkFirstPizzaDone();
  OpenMenu(h);
  ASSERT_EQ(ShownScreen(), 1);
  const struct {
    float from, to;
    int shown;
    float stripX;
  } steps[] = {
      {900, 150, 2, -1080},  // finger to the left: the screen on the right comes in
      {900, 150, 2, -1080},  // nothing further right
      {150, 900, 1, 0},     {150, 900, 0, 1080}, {150, 900, 0, 1080},
      {900, 150, 1, 0},     {540, 500, 1, 0},  // a small slip is no swipe
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + " -> " + std::to_string(s.to));
    Swipe(h, s.from, s.to);
    EXPECT_EQ(ShownScreen(), s.shown);
    EXPECT_NEAR(MenuManager::Instance()->_mainMenus->anchoredPosition().x, s.stripX, 0.5f);
  }
}

TEST(MenuScene, SideButtonsCrossOverWhileTheirScreenIsShownAndBringTheMiddleBack) {
  Harness h;
  MarkFirstPizzaDone();
  OpenMenu(h);
  for (const char* side : {"Left screen", "Right screen"}) {
    SCOPED_TRACE(side);
    const bool left = std::string(side) == "Left screen";
    const char* other = left ? "Right screen" : "Left screen";
    const Vector2 rest = h.CentreOf(side);
    EXPECT_EQ(rest.x < 540, left) << "rests at its own edge";
    h.Tap(rest, Space::Canvas);
    h.StepSeconds(0.4);
    EXPECT_EQ(ShownScreen(), left ? 0 : 2);
    const Vector2 crossed = h.CentreOf(side);
    EXPECT_EQ(crossed.x > 540, left) << "waits at the far edge to lead back";
    const Vector2 tucked = h.CentreOf(other);
    EXPECT_TRUE(tucked.x < 0 || tucked.x > 1080) << "the other button steps out of view";

    h.Tap(crossed, Space::Canvas);
    h.StepSeconds(0.4);
    EXPECT_EQ(ShownScreen(), 1);
    EXPECT_NEAR(h.CentreOf(side).x, rest.x, 0.5f);
    EXPECT_GT(h.CentreOf(other).x, 0);
    EXPECT_LT(h.CentreOf(other).x, 1080);
  }
}

TEST(MenuScene, PlayZoomsIntoTheShopIgnoresFurtherInputAndOpensTheDay) {
  Harness h;
  MarkFirstPizzaDone();
  OpenMenu(h);
  h.TapCentreOf("Play");
  h.StepSeconds(1.1);
  EXPECT_TRUE(ProgressManager::Instance()->EnteredGameScene);
  EXPECT_NEAR(MenuManager::Instance()->_mainMenus->localScale().x, MenuManager::kPlayZoom, 0.01f);
  Swipe(h, 900, 150);
  h.TapCentreOf("Rate button");
  EXPECT_EQ(ShownScreen(), 1) << "the menu ignores input once the day is coming";
  EXPECT_FALSE(h.Find<PopUpRate>()->shown);
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::GetActiveScene().name() == "Game"; }, 3));
}

TEST(MenuScene, OnTheFirstRunPlayWaitsForThePrivacyNoticeToBeAccepted) {
  Harness h;
  OpenMenu(h, false);
  h.TapCentreOf("Play");
  h.StepSeconds(1);
  EXPECT_FALSE(ProgressManager::Instance()->EnteredGameScene);
  EXPECT_EQ(PlayerPrefs::GetInt(PolicyPopup::PP_policy, 0), 0);
}

// What a visit to the menu shows, by what is stored before the app starts.
TEST(MenuScene, RatingAndSideScreensFollowTheFirstPizzaTheLaunchAndTheReturnFromTheGame) {
  const struct {
    const char* name;
    bool firstPizzaDone;
    int launchesBefore;
    bool rated, secondLaunchShown, returnsFromGame;
    bool prompt, secondLaunchShownAfter;
  } cases[] = {
      {"first launch", false, 0, false, false, false, false, false},
      {"second launch", true, 1, false, false, false, true, true},
      {"second launch before the first pizza", false, 1, false, false, false, false, true},
      {"third launch", true, 2, false, true, false, false, true},
      {"second launch once rated", true, 1, true, false, false, false, false},
      {"back from the game", true, 2, false, true, true, true, true},
      {"back from the game once rated", true, 2, true, true, true, false, true},
      {"back from the game before the first pizza", false, 2, false, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    if (c.firstPizzaDone) MarkFirstPizzaDone();
    PlayerPrefs::SetInt(SessionCounter::PP_sessionCount, c.launchesBefore);
    if (c.rated) PlayerPrefs::SetInt(MenuManager::PP_Rated, 1);
    if (c.secondLaunchShown) PlayerPrefs::SetInt(MenuManager::PP_secondSessionRateShown, 1);
    OpenMenu(h);
    if (c.returnsFromGame) {
      ProgressManager::Instance()->EnteredGameScene = true;
      OpenMenu(h);
    }
    EXPECT_EQ(h.Find<PopUpRate>()->shown, c.prompt);
    EXPECT_EQ(PlayerPrefs::GetInt(MenuManager::PP_secondSessionRateShown, 0), c.secondLaunchShownAfter ? 1 : 0);
    const MenuManager* menu = MenuManager::Instance();
    for (const RectTransform* button :
         {menu->_leftScreenButton.get(), menu->_rightScreenButton.get(), menu->_rateButton.get()}) {
      EXPECT_EQ(button->gameObject()->activeInHierarchy(), c.firstPizzaDone) << button->gameObject()->name;
    }
    if (c.prompt) {
      h.PressKey(Key::Back);  // the prompt covers the menu until it is closed
      h.StepSeconds(1);
      EXPECT_FALSE(h.Find<PopUpRate>()->shown);
    }
    const int before = ShownScreen();
    Swipe(h, 900, 150);
    EXPECT_EQ(ShownScreen(), c.firstPizzaDone ? 2 : before) << "the side screens wait for the first pizza";
  }
}

TEST(MenuScene, TheBackKeyWithNothingOpenLeavesTheMenuAsItIs) {
  Harness h;
  MarkFirstPizzaDone();
  OpenMenu(h);
  h.PressKey(Key::Back);
  h.StepSeconds(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(ShownScreen(), 1);
  EXPECT_FALSE(h.Find<PopUpRate>()->shown);
  EXPECT_FALSE(h.Find<OptionsPopUp>()->IsShown());
  EXPECT_FALSE(h.log().Contains("Quit"));
}

// Every button of the menu's screens, options and privacy notice is on screen and takes a tap at its centre, on
// both phone shapes and in a short and a long language; the pictures are kept for a look.
TEST(MenuScene, EveryButtonIsOnScreenAndUncoveredAtBothShapesInTwoLanguages) {
  for (const int height : {960, 1260}) {
    for (const auto language : {Texts::LanguageCode::EN, Texts::LanguageCode::DE}) {
      const std::string shape = "540x" + std::to_string(height) + "_" + std::string(Texts::LanguageCodeName(language));
      SCOPED_TRACE(shape);
      Harness h({.width = 540, .height = height});
      MarkFirstPizzaDone();
      PlayerPrefs::SetInt("TutorialCompleted", 1);
      PlayerPrefs::SetInt(LocalizationManager::LANGUAGE_KEY, static_cast<int>(language));
      OpenMenu(h);
      // The buttons under ROOT but TUCKED (the side button stepped out of view).
      const auto expectReachable = [&](const std::string& view, const GameObject* root, const char* tucked = "") {
        h.SaveScreenshot(
            (std::filesystem::temp_directory_path() / ("forno_menu_" + view + "_" + shape + ".png")).string());
        for (Button* button : h.FindAll<Button>(false)) {
          if (!button->transform()->IsChildOf(root->transform()) || button->gameObject()->name == tucked) continue;
          const Vector2 centre = Driver::ToScreen(Driver::CentreOf(button), Space::Canvas);
          const std::string name = view + ": " + button->gameObject()->name;
          EXPECT_GE(centre.x, 0) << name;
          EXPECT_LE(centre.x, 540) << name;
          EXPECT_GE(centre.y, 0) << name;
          EXPECT_LE(centre.y, height) << name;
          GameObject* hit = EventSystem::Raycast(centre).object;
          while (hit && hit != button->gameObject()) {
            Transform* parent = hit->transform()->parent();
            hit = parent ? parent->gameObject() : nullptr;
          }
          EXPECT_EQ(hit, button->gameObject()) << name << " is covered";
        }
      };
      const GameObject* menu = MenuManager::Instance()->_main->gameObject();
      expectReachable("play", menu);
      const struct {
        const char* view;
        float from, to;
        const char* tucked;
      } sides[] = {{"tips", 900, 150, "Left screen"}, {"reviews", 150, 900, "Right screen"}};
      // High on the screen, clear of the side button that crosses over.
      for (const auto& side : sides) {
        Swipe(h, side.from, side.to, 1500);
        expectReachable(side.view, menu, side.tucked);
        Swipe(h, side.to, side.from, 1500);
      }
      h.TapCentreOf("Options button");
      h.StepSeconds(1);
      expectReachable("options", h.Find<OptionsPopUp>()->gameObject());

      // A first run's notice over the menu.
      PlayerPrefs::DeleteKey(PolicyPopup::PP_policy);
      OpenMenu(h, false);
      ASSERT_NE(h.Find<PolicyPopup>(), nullptr);
      expectReachable("privacy", h.Find<PolicyPopup>()->gameObject());
    }
  }
}

}  // namespace
}  // namespace forno_test
