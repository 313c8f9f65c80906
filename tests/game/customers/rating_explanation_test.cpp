// The card that explains a rating: its figures, as the player reads them in each language, add
// up to the judged satisfaction for pizzas of every kind of fault; and the card shows after a
// judgement only while switched on, then fades.
#include "game/customers/rating_explanation.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/rating_explanation_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/customers/character_manager.h"
#include "shell/texts.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/customers/delivered_pizzas.h"
#include "tests/game/customers/shipped_texts.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

using T = IngredientType;

// The figure in brackets at the end of a card's line, "(-12.5)".
float BracketedFigure(const std::string& line) {
  // The pattern is tied to the end of the line and captures the minus sign with the digits, so
  // "(-12.5)" gives -12.5. A line without a figure fails the expectation but does not stop the
  // test, hence the check for an empty match and the 0.
  std::smatch m;
  EXPECT_TRUE(std::regex_search(line, m, std::regex(R"(\((-[0-9.]+)\)$)"))) << line;
  return m.empty() ? 0 : std::stof(m[1].str());
}

class RatingExplanationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::RegisterScene("Ratings", [this] {
      GameObject* managers = GameObject::Create("Managers");
      judge = managers->AddComponent<SatisfactionManager>();
      characters = managers->AddComponent<CharacterManager>();
      // Built last, because the card is tied to the judge it is given.
      card = rating_explanation_builder::BuildRatingExplanation(judge);
    });
    h.LoadScene("Ratings");
  }
  // The switch is static and outlives the fixture; left on, it would make the card show in later
  // tests. TearDown also runs when an assertion has ended a test early.
  void TearDown() override { RatingExplanation::switchedOn = false; }

  Harness h;
  SatisfactionManager* judge = nullptr;
  CharacterManager* characters = nullptr;
  RatingExplanation* card = nullptr;
};

TEST_F(RatingExplanationTest, TheFiguresOnTheCardAddUpToTheJudgedSatisfaction) {
  struct Case {
    const char* what;
    float arrival;
    EnumMask order;
    DeliveredPizza pizza;
    // One line for the wait, if any satisfaction was lost to it, plus one per fault. The thin
    // sauce case has five: wait, sauce, olives, mushrooms and burnt.
    size_t lines;
  };
  const EnumMask margherita = Order({T::Sauce, T::Cheese});
  const EnumMask hamAndOlives = Order({T::Sauce, T::Cheese, T::Ham, T::Olives});
  const Case cases[] = {
      {"perfect and served at once", 100, margherita, Made(1, 1, {}), 0},
      {"perfect after a wait", 87.5f, margherita, Made(1, 1, {}), 1},
      {"thin sauce, no olives, stray mushrooms, burnt", 92, hamAndOlives,
       Made(0.625f, 1, {{T::Ham, 5}, {T::Mushroom, 2}}, true), 5},
      {"few ham, cheese on a plain order", 64, Order({T::Ham}), Made(0, 0.9f, {{T::Ham, 1}}), 3},
      {"everything wrong ends below zero", 40, hamAndOlives, Made(0, 0, {{T::Pineapple, 20}}, true), 7},
  };
  const Texts::Texts table = ShippedTexts();
  for (const Case& c : cases) {
    const PizzaJudgement j = judge->GetPizzaPriceAndSatisfaction(c.arrival, c.order, 2, c.pizza);
    const int stars = characters->StarsFor(j.satisfaction);
    for (int l = 0; l < static_cast<int>(Texts::LanguageCode::Count); ++l) {
      const auto language = static_cast<Texts::LanguageCode>(l);
      SCOPED_TRACE(std::string(c.what) + " in " + std::string(Texts::LanguageCodeName(language)));
      const RatingCard shown =
          RatingCard::Of(j, stars, [&](const std::string& key) { return table.GetText(language, key); });
      ASSERT_EQ(shown.lines.size(), c.lines);
      // The figures are negative, so adding them to 100 takes the losses off: an arrival at 87.5
      // with a perfect pizza gives the single line -12.5, and 100 - 12.5 = 87.5.
      float total = 100;
      for (const RatingCard::Line& line : shown.lines) {
        // A brace left in the text would be a placeholder that was not filled in.
        EXPECT_EQ(line.text.find('{'), std::string::npos) << line.text;
        total += BracketedFigure(line.text);
      }
      // The figures are parsed back from printed text, so a small rounding difference is allowed.
      EXPECT_NEAR(total, j.satisfaction, 1e-3);
      std::ostringstream figure;
      // Default stream formatting gives the shortest usual form, such as 87.5 without trailing
      // zeros, and the result line must contain exactly that.
      figure << j.satisfaction;
      EXPECT_NE(shown.result.find(figure.str()), std::string::npos) << shown.result;
      EXPECT_NE(shown.result.find(std::to_string(stars)), std::string::npos) << shown.result;
    }
  }
}

// A pizza wrong in every way, after a long wait: the longest card, in every language, fits.
TEST_F(RatingExplanationTest, TheLongestCardFitsInEveryLanguage) {
  // All eight ingredients are ordered and the pizza has thin layers and no pieces, which makes
  // eight short lines; the wait and the burning bring the card to the ten asserted below.
  const EnumMask everything =
      Order({T::Sauce, T::Cheese, T::Peperoni, T::Ham, T::Mushroom, T::Olives, T::Sausage, T::Pineapple});
  const PizzaJudgement j = judge->GetPizzaPriceAndSatisfaction(41.5f, everything, 6, Made(0.1f, 0.2f, {}, true));
  const Texts::Texts table = ShippedTexts();
  const Rect box = card->text->rectTransform()->rect();
  // Without a height to the box, the comparison of the text with it would mean nothing.
  ASSERT_GT(box.height, 0);
  for (int l = 0; l < static_cast<int>(Texts::LanguageCode::Count); ++l) {
    const auto language = static_cast<Texts::LanguageCode>(l);
    SCOPED_TRACE(Texts::LanguageCodeName(language));
    const RatingCard shown = RatingCard::Of(j, characters->StarsFor(j.satisfaction),
                                            [&](const std::string& key) { return table.GetText(language, key); });
    ASSERT_EQ(shown.lines.size(), 10u);
    card->text->SetText(shown.Text());
    const TextLayout& layout = card->text->block.Layout(box.width, box.height, 1);
    // The layout is measured at its own scale, so its size is divided by that scale before it is
    // compared with the box; one unit of slack covers rounding.
    const float scale = card->text->block.layoutScale();
    EXPECT_LE(layout.width() / scale, box.width + 1);
    EXPECT_LE(layout.height() / scale, box.height + 1);
  }
}

TEST_F(RatingExplanationTest, AJudgementShowsTheCardOnlyWhileSwitchedOnAndItFades) {
  const DeliveredPizza burnt{.sauceCoverage = 1, .cheeseCoverage = 1, .burnt = true};
  h.Step();
  EXPECT_EQ(card->group->alpha, 0);
  // Judged while the switch is off: the card must stay hidden even after a further frame.
  judge->GetPizzaPriceAndSatisfaction(90, Order({T::Sauce, T::Cheese}), 0, burnt);
  h.Step();
  EXPECT_EQ(card->group->alpha, 0) << "off unless asked for";

  RatingExplanation::switchedOn = true;
  judge->GetPizzaPriceAndSatisfaction(90, Order({T::Sauce, T::Cheese}), 0, burnt);
  // Checked without a step in between, so the card has to appear during the judge's own call.
  EXPECT_EQ(card->group->alpha, 1);
  const std::string shown = card->text->text();
  // An arrival at 90 gives the patience line and the burnt pizza the other one.
  EXPECT_NE(shown.find("explainPatience"), std::string::npos) << "without a text table the keys show: " << shown;
  EXPECT_NE(shown.find("explainBurnt"), std::string::npos) << shown;
  // Runs through the full showing and the fade, with 0.05 seconds to spare for whole frames.
  h.StepSeconds(card->settings.showSeconds + card->settings.fadeSeconds + 0.05);
  EXPECT_EQ(card->group->alpha, 0);
}

TEST(RatingExplanationInTheGame, TheGameSceneExplainsItsOwnJudgeAndStaysHiddenUnlessAsked) {
  Harness h;
  GameManager* game = LoadGameScene(h);
  ASSERT_NE(game, nullptr);
  auto* card = h.Find<RatingExplanation>();
  ASSERT_NE(card, nullptr);
  // A card tied to any other judge would stay silent in the game, however many pizzas were judged.
  EXPECT_EQ(card->judge.get(), game->satisfactionManager.get());
  game->satisfactionManager->GetPizzaPriceAndSatisfaction(70, Order({T::Sauce}), 0, Made(1, 0, {}));
  // Relies on the static switch being off, which the fixture above restores after each of its
  // tests.
  EXPECT_EQ(card->group->alpha, 0);
}

}  // namespace
}  // namespace forno_test
