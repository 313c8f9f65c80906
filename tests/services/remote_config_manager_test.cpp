#include "services/remote_config_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/scenes/cross_promo_button_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "game/day/clock.h"
#include "game/tutorial/tutorial_manager.h"
#include "sdk/remote_config.h"
#include "tests/sdk/http_test_server.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;

// A run whose --remote-config file holds TEXT.
class RemoteRun {
 public:
  explicit RemoteRun(const std::string& text) {
    path_ = (dir_.path() / "remote.json").string();
    std::ofstream(path_) << text;
    sdk::RemoteConfig::SetSourceFile(path_);
    harness = std::make_unique<Harness>();
  }
  ~RemoteRun() {
    harness.reset();
    sdk::RemoteConfig::SetSourceFile("");
  }
  RemoteConfigManager* Ready() {
    harness->LoadScene("Menu");
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    EXPECT_TRUE(remote && Driver::StepUntilForReal([remote] { return remote->isRemoteReady_; }));
    return remote;
  }
  std::unique_ptr<Harness> harness;

 private:
  TempDir dir_;
  std::string path_;
};

float DayLengthWith(const std::string& text, int& errorLines) {
  RemoteRun run(text);
  PlayerPrefs::SetInt(Vorozedo::TutorialManager::PP_tutorialType, 15);
  run.harness->LoadScene("Game");
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  EXPECT_TRUE(remote && Driver::StepUntilForReal([remote] { return remote->isRemoteReady_; }));
  run.harness->Step();
  errorLines = run.harness->log().Count("Remote config");
  auto* clock = run.harness->Find<Vorozedo::Clock>();
  return clock ? clock->DayDuration : -1;
}

TEST(RemoteConfigManager, DayDurationReachesTheClockAndABadFileChangesOnlyWhatIsValid) {
  const float ownLength = Vorozedo::Clock::Settings{}.defaultDayTime;
  struct Case {
    const char* text;
    float dayLength;
    int lines;
  };
  const Case cases[] = {
      {R"({"_sandbox": {"latencyMs": 10}, "DayDuration": 200})", 200, 0},
      {R"({"DayDuration": "200"})", 200, 0},
      {R"({"DayDuration": 200, "Colour": "red"})", 200, 1},
      {R"({"DayDuration": "long"})", ownLength, 1},
      {R"({"DayDuration": -5, "cross_promo_img_android": "ftp://x/a.png"})", ownLength, 2},
      {R"({"DayDuration": 1e9})", ownLength, 1},
      {R"({"DayDuration": 200, "cross)", ownLength, 1},
      {R"({"_sandbox": {"fail": true}, "DayDuration": 200})", ownLength, 0},
  };
  for (const Case& c : cases) {
    int lines = 0;
    EXPECT_EQ(DayLengthWith(c.text, lines), c.dayLength) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(RemoteConfigManager, AMissingFileMakesTheConfigurationReadyWithItsDefaults) {
  sdk::RemoteConfig::SetSourceFile("/nonexistent/remote.json");
  Harness h;
  h.LoadScene("Menu");
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  ASSERT_TRUE(Driver::StepUntilForReal([remote] { return remote->isRemoteReady_; }));
  EXPECT_EQ(h.log().Count("remote.json"), 1);
  EXPECT_EQ(h.log().Count("RemoteConfig: Fetch failed for unknown reason"), 1);
  EXPECT_FALSE(remote->GetDouble("DayDuration"));
  EXPECT_EQ(remote->GetString(remote->settings.m_crossPromo_Android.m_image), "DEFAULT");
  sdk::RemoteConfig::SetSourceFile("");
}

TEST(RemoteConfigManager, TheRetryDelayGrowsToAMinute) {
  const float expected[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(RemoteConfigManager::CrossPromoRetryDelay(i), expected[i]) << i;
  EXPECT_EQ(RemoteConfigManager::CrossPromoRetryDelay(1000000), 60);
}

TEST(RemoteConfigManager, AnUnreachablePictureIsTriedAgainAfterAGrowingWaitOneLineATry) {
  RemoteRun run(R"({"_sandbox": {"latencyMs": 1}, "cross_promo_img_android": ")" + UnreachableUrl("/a.png") + "\"}");
  RemoteConfigManager* remote = run.Ready();
  const LogCapture& log = run.harness->log();
  ASSERT_TRUE(Driver::StepUntilForReal([&log] { return log.Count("IntentaCargar again in 2 s") == 1; }, 8));
  EXPECT_EQ(log.Count("IntentaCargar again in 1 s"), 1);
  EXPECT_EQ(log.Count("IntentaCargar"), 3);  // the first try and one line for each retry
  EXPECT_FALSE(remote->m_crossPromoInfoLoaded);
}

TEST(RemoteConfigManager, TheCrossPromotionButtonsShowTheRemoteAppAndOpenOnlyItsWebPage) {
  HttpTestServer server({{"/app.png", {200, PngBytes(16, 16)}}, {"/other.png", {200, PngBytes(8, 8)}}});
  const std::string list = R"([{"nombre": "Other", "link": "https://example.com/other", "img": ")" +
                           server.Url("/other.png") + R"(", "prob": 1}])";
  nlohmann::json file = {{"_sandbox", {{"latencyMs", 1}}},
                         {"cross_promo_img_android", server.Url("/app.png")},
                         {"cross_promo_link_android", "https://example.com/app"},
                         {"json_android", list}};
  RemoteRun run(file.dump());
  RemoteConfigManager* remote = run.Ready();
  ASSERT_TRUE(Driver::StepUntilForReal([remote] { return remote->m_crossPromoInfoLoaded; }));
  EXPECT_EQ(remote->m_crossPromoSprite.pivot, (Vector2{0, 0}));

  // A test page of its own: where the buttons go is the menu's to choose.
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  RemoteButton* single = cross_promo_button_builder::BuildRemoteButton(page, {.x = 100, .y = 400});
  Ctrl_BotonAnuncioRemote* weighted = cross_promo_button_builder::BuildWeightedButton(page, {.x = 600, .y = 400});
  run.harness->Step(2);
  EXPECT_EQ(single->img->sprite.art, remote->m_crossPromoSprite.art);
  EXPECT_EQ(single->link, "https://example.com/app");
  ASSERT_EQ(weighted->anuncioSelec.nombre, "Other");
  ASSERT_TRUE(Driver::StepUntilForReal([weighted] { return weighted->imgJuego->sprite.art.ends_with(".png"); }));

  run.harness->Tap({220, 1400}, Space::Canvas);
  run.harness->Tap({720, 1400}, Space::Canvas);
  EXPECT_EQ(Application::openedURLs(),
            (std::vector<std::string>{"https://example.com/app", "https://example.com/other"}));
  remote->OpenPromotedPage("intent://evil");
  Application::OpenURL("file:///etc/passwd");
  EXPECT_EQ(Application::openedURLs().size(), 2u);
}

TEST(RemoteConfigManager, WithoutARemotePictureTheButtonsKeepTheirDefaults) {
  RemoteRun run(R"({"_sandbox": {"latencyMs": 1}})");
  RemoteConfigManager* remote = run.Ready();
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  RemoteButton* single = cross_promo_button_builder::BuildRemoteButton(page, {});
  Ctrl_BotonAnuncioRemote* weighted = cross_promo_button_builder::BuildWeightedButton(page, {});
  run.harness->Step(30);
  EXPECT_FALSE(remote->m_crossPromoInfoLoaded);
  EXPECT_EQ(single->link, remote->settings.m_defaultCrossPromoLink_Android);
  EXPECT_EQ(weighted->anuncioSelec.link, weighted->settings._defaultLink);
  EXPECT_EQ(weighted->imgJuego->sprite, weighted->settings._defaultSprite);
}

TEST(RemoteConfigManager, TheWeightedPickFollowsTheWeights) {
  Harness h;
  const std::vector<AnuncioRemote> apps = {{"a", "", "", 1}, {"b", "", "", 3}, {"c", "", "", 0}};
  Random::InitState(2024);
  constexpr int kDraws = 20000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[Ctrl_BotonAnuncioRemote::Draw(apps)];
  EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.02);
  EXPECT_NEAR(counts[1] / double(kDraws), 0.75, 0.02);
  EXPECT_EQ(counts[2], 0);
  EXPECT_EQ(counts[-1], 0);
  EXPECT_EQ(Ctrl_BotonAnuncioRemote::Draw({{"a", "", "", 0}}), -1);
}

TEST(RemoteConfigManager, ABrokenAppListKeepsOnlyItsGoodEntriesWithOneLineEach) {
  Harness h;
  const auto apps = Ctrl_BotonAnuncioRemote::ParseList(
      R"js([{"nombre": "a", "link": "https://a", "img": "https://a/i.png", "prob": 2},
          {"nombre": "b", "link": "javascript:alert(1)", "img": "https://b/i.png", "prob": 1},
          {"nombre": "c", "link": "https://c", "img": "https://c/i.png", "prob": -3}, 7])js",
      "json_android");
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].prob, 2);
  EXPECT_EQ(apps[1].prob, 0);
  EXPECT_EQ(h.log().Count(LogLevel::Error, "json_android"), 3);
  EXPECT_TRUE(Ctrl_BotonAnuncioRemote::ParseList("{\"not\": 1}", "json_android").empty());
}

}  // namespace
}  // namespace forno_test
