// The feedback's own page plays every part over the shipped content, without an error: emojis rise, the review cards
// reach the level system, and the rating card is up.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/customers/emoji.h"
#include "game/customers/rating_explanation.h"
#include "game/economy/leveling_manager.h"
#include "tests/game/core/game_scene_fixture.h"
#include "tests/support/harness.h"

namespace forno_test {
namespace {

using namespace Vorozedo;

TEST(ReviewsScene, PlaysTheEmojisTheReviewCardsAndTheRatingCard) {
  Harness h;
  UseProjectContent();
  h.LoadScene("Reviews");
  h.StepSeconds(1);
  auto* card = h.Find<RatingExplanation>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->group->alpha, 1);
  bool rising = false;
  for (Emoji* emoji : h.FindAll<Emoji>()) rising = rising || emoji->gameObject()->activeSelf();
  EXPECT_TRUE(rising);
  auto* leveling = h.Find<LevelingManager>();
  ASSERT_NE(leveling, nullptr);
  ASSERT_TRUE(h.StepUntil([leveling] { return leveling->levelChecks() == 1; }, 10));
  EXPECT_EQ(leveling->reviewsReceived(), 5);
  EXPECT_EQ(leveling->starsReceived(), 15);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Warning, "Sorting layer"), 0);
  for (const engine::LogLine& line : h.log().lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  RatingExplanation::switchedOn = false;
}

}  // namespace
}  // namespace forno_test
