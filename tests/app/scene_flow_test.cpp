#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/app_open_ad_loading.h"
#include "app/scenes/scenes.h"
#include "engine/core/application.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "shell/data_saver.h"
#include "shell/policy_popup.h"
#include "shell/scene_loader.h"
#include "shell/session_counter.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Records every scene change the loader announces.
struct ChangeLog {
  std::vector<std::pair<std::string, std::string>> changes;
  void Watch() {
    SceneLoader::Instance()->OnSceneChange.Subscribe(
        [this](std::string from, std::string to) { changes.emplace_back(std::move(from), std::move(to)); });
  }
};

// The play button's centre on the 1080 × 1920 canvas (bottom-left origin).
constexpr engine::Vector2 kPlayButton{540, 1920 - 1610};

TEST(SceneFlow, LaunchShowsTheLogoThenTheMenuWithoutTheLoader) {
  Harness h;
  h.LoadScene(FirstSceneName());
  EXPECT_EQ(ActiveScene(), "Logo");
  auto* cover = h.FindObject("Cover")->GetComponent<engine::Image>();
  // A first launch tries no app-open ad: the loading screen stays its two seconds, then the logo's time starts.
  auto* loading = h.Find<Quillborn::AppOpenAdLoading>();
  ASSERT_NE(loading, nullptr);
  h.Step();
  EXPECT_TRUE(loading->m_loadingScreen->activeSelf());
  h.StepSeconds(2.05);
  EXPECT_FALSE(loading->m_loadingScreen->activeSelf());

  h.StepSeconds(3.0);
  EXPECT_EQ(ActiveScene(), "Logo");
  EXPECT_FLOAT_EQ(cover->color.a, 0) << "the cover waits for the logo's time";
  h.StepSeconds(0.4);
  EXPECT_GT(cover->color.a, 0.9f) << "faded in over 0.35 s";
  EXPECT_EQ(ActiveScene(), "Logo");
  h.StepSeconds(0.2);
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_FALSE(h.log().Contains("Start loading")) << "the logo goes to the menu directly";
}

TEST(SceneFlow, PlayFadesForThreeSecondsAndLoadsTheGameThroughTheLoader) {
  Harness h;
  engine::PlayerPrefs::SetInt(PolicyPopup::PP_policy, 1);  // the privacy notice was accepted before
  h.LoadScene("Menu");
  h.StepSeconds(1.3);  // the play button grows in first
  ChangeLog log;
  log.Watch();

  h.Tap(kPlayButton, Space::Canvas);
  h.StepSeconds(2.9);
  EXPECT_EQ(ActiveScene(), "Menu");
  ASSERT_TRUE(h.StepUntil([] { return ActiveScene() == "Game"; }, 0.3));
  h.Step(2);

  ASSERT_EQ(log.changes.size(), 1u);
  EXPECT_EQ(log.changes[0], (std::pair<std::string, std::string>{"", "Game"}));
  EXPECT_EQ(h.log().Count("Start loading Game"), 1);
  EXPECT_EQ(h.log().Count("End loading Game"), 1);
  EXPECT_EQ(h.log().Count("End Async"), 1);
}

TEST(SceneFlow, LoaderReportsTheSceneItLeavesAndStopsRunningTweensUncompleted) {
  Harness h;
  h.LoadScene("Menu");
  ChangeLog log;
  log.Watch();
  SceneLoader::Instance()->LoadScene("Game");
  h.Step(3);
  bool completed = false;
  float value = 0;
  engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 5.0f).OnComplete([&completed] {
    completed = true;
  });
  SceneLoader::Instance()->LoadScene("Menu");
  h.StepSeconds(6);

  EXPECT_EQ(ActiveScene(), "Menu");
  ASSERT_EQ(log.changes.size(), 2u);
  EXPECT_EQ(log.changes[1], (std::pair<std::string, std::string>{"Game", "Menu"}));
  EXPECT_FALSE(completed);
  EXPECT_LT(value, 0.1f);
  EXPECT_EQ(SceneLoader::Instance()->currentLoadingScene, "Menu");
}

TEST(SceneFlow, SceneChangeAsksForPendingValuesAndPauseFlushesThem) {
  Harness h;
  h.LoadScene("Menu");
  int saves = 0;
  DataSaver::OnSavePreferences.Subscribe(SceneLoader::Instance(), [&saves] {
    ++saves;
    engine::PlayerPrefs::SetInt("pending", saves);
  });
  const auto onDisk = [&h] {
    std::ifstream file(h.PrefsPath());
    const auto json = nlohmann::json::parse(file, nullptr, false);
    return json.is_object() ? json.value("pending", 0) : 0;
  };

  SceneLoader::Instance()->LoadScene("Game");
  h.Step(3);
  EXPECT_EQ(saves, 1);
  engine::Application::NotifyPause(true);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(onDisk(), 2) << "pausing writes the values to disk";
  engine::Application::NotifyPause(false);
  EXPECT_EQ(saves, 2) << "resuming saves nothing";
}

TEST(SceneFlow, EveryLaunchCountsOnceWhicheverSceneComesFirst) {
  Harness h;
  h.LoadScene(FirstSceneName());
  h.StepSeconds(6);  // loading screen, logo, then menu: the same managers go on
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_EQ(h.FindAll<SessionCounter>().size(), 1u);
  EXPECT_EQ(SessionCounter::Instance()->SessionCount(), 1);
}

}  // namespace
}  // namespace forno_test
