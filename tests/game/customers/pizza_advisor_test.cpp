// The review page as the player sees it: the shop's totals, a silhouette for a character that
// has never rated, earned stars turned on the others, the overall emoji and the missing rows.
#include "game/customers/pizza_advisor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/scenes/characters_builder.h"
#include "app/scenes/pizza_advisor_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/prefs/player_prefs.h"
#include "game/core/progress_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::PlayerPrefs;

constexpr const char* kMissingRows = "Missing PizzaAdvisorReview(s) in ReviewsScroll";

class PizzaAdvisorTest : public ::testing::Test {
 protected:
  PizzaAdvisorTest() { UseProjectContent(); }
  // The page on a screen of its own, over a progress store holding RATINGS ("rv_" + name).
  PizzaAdvisor* Open(const std::vector<std::pair<std::string, std::string>>& ratings,
                     std::vector<CharacterData> cast = characters_builder::BuildCast()) {
    for (const auto& [name, history] : ratings) PlayerPrefs::SetString(CharacterData::RATES_KEY + name, history);
    GameObject::Create("Progress")->AddComponent<ProgressManager>();
    PizzaAdvisor* advisor =
        pizza_advisor_builder::BuildPizzaAdvisor(scene_kit::NewPage(scene_kit::kCream), std::move(cast));
    h.Step();
    return advisor;
  }
  // The earned stars of ROW: those showing the earned picture, each turned by the row's angle.
  static int EarnedStars(const PizzaAdvisorReview& row) {
    int earned = 0;
    for (const auto& star : row._pizzas) {
      if (star->sprite != row._activePizza) continue;
      EXPECT_FLOAT_EQ(star->transform()->localEulerAngles().z, -34);
      ++earned;
    }
    return earned;
  }
  Harness h;
};

TEST_F(PizzaAdvisorTest, ShowsTheTotalsAndEachCharactersStarsInCastOrder) {
  PlayerPrefs::SetInt(ProgressManager::DAYS_KEY, 12);
  PlayerPrefs::SetFloat(ProgressManager::STAT_TOTAL_EARNINGS_KEY, 1234.5f);
  PlayerPrefs::SetInt(ProgressManager::STAT_TOTAL_PIZZAS_KEY, 87);
  PizzaAdvisor* advisor = Open({{"baker", "534"}, {"grandma", "32"}});
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(advisor->_openDaysText->text(), "12");
  EXPECT_EQ(advisor->_totalEarningsText->text(), "1234.50$");
  EXPECT_EQ(advisor->_servedPizzasText->text(), "87");

  ASSERT_EQ(advisor->_reviews.size(), advisor->_characters.size());
  const std::vector<CharacterData> cast = characters_builder::BuildCast();
  for (size_t i = 0; i < cast.size(); ++i) {
    const PizzaAdvisorReview& row = *advisor->_reviews[i];
    EXPECT_EQ(row._clientImage->sprite, cast[i].OrderNeutralSprite());
    const std::string& name = cast[i].name();
    const int stars = name == "baker" ? 4 : name == "grandma" ? 2 : 0;
    EXPECT_EQ(EarnedStars(row), stars) << name;
    // Never rated: a black silhouette.
    EXPECT_EQ(row._clientImage->color, stars ? Color::white() : (Color{0, 0, 0, 1})) << name;
  }
  EXPECT_EQ(advisor->_reviewEmoji->sprite, advisor->_emojis[2]);  // (4 + 2) / 2 = 3
}

TEST_F(PizzaAdvisorTest, TheOverallEmojiIsTheAverageOfTheRatedCharactersRoundedHalfToEven) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> ratings;
    int emoji;  // stars the shown emoji stands for
  };
  const Case cases[] = {
      {{}, 3},                                  // no ratings at all
      {{{"baker", "4"}, {"student", "5"}}, 4},  // 4.5 -> 4
      {{{"baker", "3"}, {"student", "4"}}, 4},  // 3.5 -> 4
      {{{"baker", "1"}}, 1},
      {{{"baker", "5"}, {"student", "55"}, {"grandma", "54"}}, 5},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    PizzaAdvisor* advisor = Open(c.ratings);
    EXPECT_EQ(advisor->_reviewEmoji->sprite, advisor->_emojis[c.emoji - 1]) << c.emoji;
  }
}

TEST_F(PizzaAdvisorTest, ACastLongerThanThePageLogsTheMissingRowsAndShowsTheFirst) {
  std::vector<CharacterData> cast = characters_builder::BuildCast();
  CharacterData extra = cast.front();
  extra.settings._nameKey = "latecomer";
  cast.push_back(extra);
  ASSERT_GT(cast.size(), static_cast<size_t>(pizza_advisor_builder::kRows));
  PizzaAdvisor* advisor = Open({{"latecomer", "5"}}, cast);
  EXPECT_EQ(h.log().Count(LogLevel::Error, kMissingRows), 1);
  EXPECT_EQ(advisor->_reviews.size(), static_cast<size_t>(pizza_advisor_builder::kRows));
  for (const auto& row : advisor->_reviews) EXPECT_EQ(EarnedStars(*row), 0);
  EXPECT_EQ(advisor->_reviewEmoji->sprite, advisor->_emojis[4]);  // the latecomer still counts
}

}  // namespace
}  // namespace forno_test
