#include "shell/loading_dots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "shell/app_version.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using engine::GameObject;

TEST(LoadingDots, CountsToOneHundredInAboutTwoSecondsTakingOneBiteAtEachThreshold) {
  Harness h;
  engine::SceneManager::RegisterScene("Loading", [] {
    auto* go = GameObject::CreateWith<engine::RectTransform>("Dots");
    go->SetActive(false);
    auto* dots = go->AddComponent<LoadingDots>();
    dots->_progressText = go->AddComponent<engine::RichText>();
    dots->_rend = GameObject::CreateWith<engine::RectTransform>("Pizza")->AddComponent<engine::Image>();
    dots->_pizzaBites = {"art/bite1.svg", "art/bite2.svg", "art/bite3.svg", "art/bite4.svg"};
    go->SetActive(true);
  });
  h.LoadScene("Loading");
  auto* dots = h.Find<LoadingDots>();
  ASSERT_NE(dots, nullptr);

  // (seconds elapsed, pictures exchanged so far): thresholds at 20, 40, 55 and 75 percent.
  const struct {
    double at;
    int state;
  } steps[] = {{0.35, 0}, {0.45, 1}, {0.85, 2}, {1.15, 3}, {1.55, 4}};
  double now = 0;
  for (const auto& step : steps) {
    h.StepSeconds(step.at - now);
    now = step.at;
    EXPECT_EQ(dots->_state, step.state) << "at " << step.at << " s";
  }
  EXPECT_EQ(dots->_rend->sprite.art, "art/bite4.svg");
  const std::string shown = dots->_progressText->text();
  EXPECT_EQ(shown.back(), '%');
  EXPECT_NEAR(std::stoi(shown), 77, 2);

  h.StepSeconds(0.5);
  EXPECT_EQ(dots->_progressText->text(), "100%");
  EXPECT_EQ(dots->_state, 4) << "four pictures, never a fifth";
}

TEST(AppVersion, ShowsTheVersionInItsOwnLabel) {
  Harness h;
  engine::SceneManager::RegisterScene("Version", [] {
    GameObject* label = GameObject::CreateWith<engine::RectTransform>("Label");
    label->AddComponent<engine::RichText>();
    label->AddComponent<AppVersion>();
  });
  h.LoadScene("Version");
  h.Step();
  auto* text = h.Find<engine::RichText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), FORNO_VERSION);
}

}  // namespace
}  // namespace forno_test
