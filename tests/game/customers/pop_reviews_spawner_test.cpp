// The day's review cards: popped one by one from alternating sides, each showing its star
// count's face, thumbs and sentence, flying up to the panel, received by the level system, and
// the level check once they have all gone; and the cards' data file.
#include "game/customers/pop_reviews_spawner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/pop_review_builder.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/customers/character_data.h"
#include "game/customers/pop_review.h"
#include "game/customers/reviews_data.h"
#include "game/economy/leveling_manager.h"
#include "shell/localization_manager.h"
#include "shell/texts.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/game/customers/shipped_texts.h"
#include "tests/support/designer_file.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace engine;
using namespace Vorozedo;

// Both the spawner and the cards set up by hand get this height, so the half-way height expected
// of a rising card is worked out from it too.
constexpr float kPanelY = 300;

// Loads a small scene with a real spawner and level system, and keeps a record of the cards made.
// The raw pointers stay null until the load in SetUp has run the scene function.
class PopReviewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    character.pictures[static_cast<int>(CharacterPicture::OrderAngry)] = Sprite("art/angry.svg");
    character.pictures[static_cast<int>(CharacterPicture::OrderNeutral)] = Sprite("art/neutral.svg");
    character.pictures[static_cast<int>(CharacterPicture::OrderHappy)] = Sprite("art/happy.svg");
    SceneManager::RegisterScene("Reviews", [this] {
      AddSharedManagers();
      auto* canvas = GameObject::CreateWith<RectTransform>("Level panel")->AddComponent<Canvas>();
      GameObject* managers = GameObject::Create("Managers");
      leveling = managers->AddComponent<LevelingManager>();
      spawner = managers->AddComponent<PopReviewsSpawner>();
      // Has to come before the wrapping below, which copies whatever factory the spawner holds at
      // that moment; wrapped first, the copy would be the one from before the set-up.
      pop_review_builder::SetUpSpawner(*spawner, canvas->transform(), leveling);
      // Each card as it is made, with the game time it was made at.
      spawner->_popReview = [this, make = spawner->_popReview](Transform* parent) {
        // Calls the copied factory. Going through spawner->_popReview here would enter this same
        // wrapper again without end.
        PopReview* card = make(parent);
        cards.push_back({card, Time::time()});
        return card;
      };
    });
    UseProjectContent();
    h.LoadScene("Reviews");
  }
  // The Ref turns false once its card is destroyed, so a test can ask about a card that is gone; a
  // raw pointer would dangle.
  struct Made {
    Ref<PopReview> card;
    float at;
  };

  // Declared first, so it is built before the other members and destroyed after them, the Refs in
  // cards included.
  Harness h;
  CharacterData character;
  LevelingManager* leveling = nullptr;
  PopReviewsSpawner* spawner = nullptr;
  std::vector<Made> cards;
};

TEST_F(PopReviewsTest, FourReviewsPopFromAlternatingSidesASecondApartThenTheLevelIsChecked) {
  EXPECT_FALSE(spawner->HasReviews());
  // The counts add up to 5 + 2 + 4 + 1 = 12 stars over four reviews, the totals checked once the
  // last card is received.
  for (int stars : {5, 2, 4, 1}) spawner->SaveReview(&character, stars);
  ASSERT_TRUE(spawner->HasReviews());
  const float start = Time::time();
  spawner->StartSpawning(kPanelY);
  const PopReview::Settings shipped = reviews_data::Read().card;
  const Vector2 initial = shipped._initialPos;
  // A card's whole life: the moment its rise starts plus the length of the rise, at the end of
  // which it is received and destroyed.
  const float total = shipped._toUpStart + shipped._toUpDuration;
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Asserted rather than expected, because the lines below index cards[i] and would read past
    // the end if no card had come.
    ASSERT_TRUE(h.StepUntil([this, i] { return cards.size() == i + 1; }, 2));
    // The first card comes at once and card i after i delays, so the fourth is due three delays
    // after the start.
    EXPECT_NEAR(cards[i].at - start, static_cast<float>(i) * spawner->settings._delayBetweenSpawns, 0.05f);
    // One frame into its slide: still by the side it came from.
    const Vector2 at = static_cast<RectTransform*>(cards[i].card->transform())->anchoredPosition();
    // Even cards come from the left and odd ones from the right. Multiplying x by the side makes
    // both positive, so one pair of bounds serves: -0.9 of the offset times -1 is 0.9 of it.
    const float side = i % 2 == 0 ? -1 : 1;
    EXPECT_GT(at.x * side, 0.8f * initial.x);
    EXPECT_LE(at.x * side, initial.x);
    EXPECT_EQ(at.y, initial.y);
  }

  // The last card is in place, reports and goes; the level check follows the end's delay.
  h.StepSeconds(total - 0.05 - (Time::time() - cards[3].at));
  // The step above leaves out the time already passed since this card was made, so it stops 0.05
  // seconds before the card's end.
  ASSERT_TRUE(cards[3].card);
  EXPECT_FALSE(cards[0].card) << "the first is long gone";
  // Crosses the end of the flight, from 0.05 seconds before it to 0.05 after.
  h.StepSeconds(0.1);
  EXPECT_FALSE(cards[3].card) << "destroyed once received";
  EXPECT_EQ(leveling->reviewsReceived(), 4);
  EXPECT_EQ(leveling->starsReceived(), 12);
  EXPECT_EQ(leveling->levelChecks(), 0);
  h.StepSeconds(spawner->settings._delayToEnd);
  EXPECT_EQ(leveling->levelChecks(), 1);
  EXPECT_NEAR(Time::time() - cards[3].at, total + spawner->settings._delayToEnd, 0.05f);
}

TEST_F(PopReviewsTest, ACardShowsItsStarCountsFaceThumbsAndSentenceAndFliesToThePanel) {
  struct Case {
    int stars;
    const char* face;
    bool thumbsDown;
  };
  // The face and the thumbs change at different counts: 2 and 3 share the neutral face, but only 2
  // has its thumbs down.
  const Case cases[] = {{1, "art/angry.svg", true},
                        {2, "art/neutral.svg", true},
                        {3, "art/neutral.svg", false},
                        {4, "art/happy.svg", false},
                        {5, "art/happy.svg", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    cards.clear();
    PopReview* card = spawner->_popReview(spawner->_reviewsParent);
    // Changed before SetUp starts the flight, so that the half-way values below are plain
    // averages.
    card->settings._toUpEase = card->settings._scaleEase = Ease::Linear;
    // Watches for the card's destruction; the raw pointer must not be used after the last step of
    // the case.
    const Ref<PopReview> kept = card;
    // A new card carries the thumbs up sprite, so it has to be read before SetUp can swap it.
    const std::string thumbsUp = card->_thumbsIcon->sprite.art;
    // The log keeps counting over all five cases, so sounds are checked as a difference from the
    // count before.
    const int sounds = h.log().Count("Sound ingredient");
    card->SetUp(leveling, kPanelY, &character, c.stars, false);
    EXPECT_EQ(card->_characterIcon->sprite.art, c.face);
    EXPECT_EQ(card->_thumbsIcon->sprite.art, c.thumbsDown ? card->_thumbsDownSprite.art : thumbsUp);
    // Gathers every sentence the star count may get, so the test holds whichever of them the card
    // picks.
    std::set<std::string> sentences;
    for (int n = 1; n <= card->settings._sentencesPerStar; ++n)
      sentences.insert(LocalizationManager::Translate(card->ReviewKey(c.stars, n)));
    EXPECT_TRUE(sentences.contains(card->_reviewText->text())) << card->_reviewText->text();

    auto* rt = static_cast<RectTransform*>(card->transform());
    // A reference into the card itself. Its last use is the argument of the final step, worked out
    // before that step destroys the card.
    const PopReview::Settings& s = card->settings;
    h.StepSeconds(s._toCenterDuration + 0.02);
    EXPECT_EQ(h.log().Count("Sound ingredient"), sounds + 1);
    EXPECT_NEAR(rt->anchoredPosition().x, 0, 0.5f);
    const int rises = h.log().Count("Sound screenChange");
    // Half-way up the rise the card is half-way to the panel and to its final size, as the
    // shipped eases are set aside for straight lines.
    h.StepSeconds(s._toUpStart - s._toCenterDuration - 0.02 + s._toUpDuration / 2);
    // The two steps so far add up to _toUpStart + _toUpDuration / 2, since the _toCenterDuration +
    // 0.02 of the first is taken off again in the second.
    EXPECT_EQ(h.log().Count("Sound screenChange"), rises + 1);
    EXPECT_NEAR(rt->anchoredPosition().y, (s._initialPos.y + kPanelY) / 2, 15);
    EXPECT_NEAR(rt->localScale().x, (1 + s._finalScale) / 2, 0.03f);
    h.StepSeconds(s._toUpDuration / 2 + 0.05);
    EXPECT_FALSE(kept) << "destroyed once received";
  }
  // One review for each of the five cases, reported by the cards themselves at the end of their
  // flights.
  EXPECT_EQ(leveling->reviewsReceived(), 5);
}

TEST_F(PopReviewsTest, AStarCountWithoutAFaceLeavesTheCardAsItWas) {
  // The nearest counts on either side of the valid 1 to 5.
  for (int stars : {0, 6}) {
    SCOPED_TRACE(stars);
    PopReview* card = spawner->_popReview(spawner->_reviewsParent);
    card->SetUp(leveling, kPanelY, &character, stars, true);
    EXPECT_EQ(card->_characterIcon->sprite.art, "");
    EXPECT_EQ(card->_reviewText->text(), "");
    // The count is still stored, although no face or sentence was chosen for it.
    EXPECT_EQ(card->NumStars(), stars);
  }
}

TEST_F(PopReviewsTest, WithoutACardTheReviewsStillLeadToTheLevelCheckWithOneErrorLine) {
  spawner->_popReview = nullptr;
  for (int stars : {3, 4}) spawner->SaveReview(&character, stars);
  spawner->StartSpawning(kPanelY);
  // Two reviews were saved, yet the absent factory is reported once for the whole run and not once
  // per review.
  EXPECT_EQ(h.log().Count(LogLevel::Error, "PopReviewsSpawner"), 1);
  ASSERT_TRUE(h.StepUntil([this] { return leveling->levelChecks() == 1; }, 3));
  // With no card to deliver them, the reviews do not reach the level system; the check alone does.
  EXPECT_EQ(leveling->reviewsReceived(), 0);
}

TEST(ReviewsDataTest, TheShippedFileMatchesTheDefaultsAndNamesSentencesInEveryLanguage) {
  Log::SetEcho(false);
  DesignerFile file("data/reviews.json");
  LogCapture log;
  const reviews_data::Reviews read = reviews_data::ReadFile(file.shipped(), file.name());
  // Equality with the defaults would also hold if a bad field had fallen back to its default, so
  // the absence of errors is what shows that the file was read in full.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(read, reviews_data::Reviews{});

  const Texts::Texts table = ShippedTexts();
  // A bare component outside any scene: building a key takes only the settings given on the next
  // line.
  PopReview keys;
  keys.settings = read.card;
  for (int stars = 1; stars <= PopReview::kStars; ++stars)
    for (int n = 1; n <= read.card._sentencesPerStar; ++n)
      for (const auto& [language, texts] : table.languages)
        EXPECT_TRUE(texts.contains(keys.ReviewKey(stars, n))) << keys.ReviewKey(stars, n);
}

TEST(ReviewsDataTest, AbsurdValuesGetOneLineNamingFileAndFieldAndTheDefault) {
  Log::SetEcho(false);
  DesignerFile file("data/reviews.json");
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* field;
  };
  // Each case breaks one value by its sign, size, type or name. An entry inside a table is
  // reported by its own key, so the number put at /starReviewKeys/2 is named "2".
  const Case cases[] = {
      {"/initialPos", {1e9, 0}, "initialPos"},
      {"/toCenterDuration", 0, "toCenterDuration"},
      {"/toUpStart", -1, "toUpStart"},
      {"/toUpDuration", 1e12, "toUpDuration"},
      {"/finalScale", 0, "finalScale"},
      {"/scaleEase", "Sideways", "scaleEase"},
      {"/sentencesPerStar", 0, "sentencesPerStar"},
      {"/sentencesPerStar", 100000, "sentencesPerStar"},
      {"/starReviewKeys/2", 12, "2"},
      {"/delayBetweenSpawns", -1, "delayBetweenSpawns"},
      {"/delayToEnd", 1e30, "delayToEnd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
    // A new capture for each case, so that errors of earlier cases are not counted again.
    LogCapture log;
    // Only one value differs from the shipped file, which equals the defaults, so the whole result
    // must equal them once that value is replaced.
    EXPECT_EQ(reviews_data::ReadFile(file.With(c.pointer, c.value), file.name()), reviews_data::Reviews{});
    ExpectOneErrorNaming(log, file.name(), c.field);
  }
}

}  // namespace
}  // namespace forno_test
