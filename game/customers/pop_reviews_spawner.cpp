/*
 * Plays the saved reviews as a timed routine, one card after another, and ends with the level
 * check. Cards report their own stars when they finish.
 */
#include "game/customers/pop_reviews_spawner.h"

#include "engine/core/log.h"
#include "game/customers/pop_review.h"
#include "game/economy/leveling_manager.h"

namespace Vorozedo {

void PopReviewsSpawner::StartSpawning(float posY) {
  // Without cards the reviews still lead to the level check, which the day's end waits for.
  if (!_popReview) engine::Log::Error("PopReviewsSpawner: no review card to pop; the reviews go unshown");
  StartRoutine(Spawn(posY));
}

engine::Routine PopReviewsSpawner::Spawn(float posY) {
  // Stays 0 when no card is made, leaving only the closing delay before the level check.
  float lastCard = 0;
  for (size_t i = 0; i < _reviews.size(); ++i) {
    if (i > 0) co_await engine::WaitSeconds(settings._delayBetweenSpawns);
    PopReview* card = _popReview ? _popReview(_reviewsParent.get()) : nullptr;
    if (!card) continue;
    card->SetUp(_levelingManager.get(), posY, _reviews[i].character, _reviews[i].numStars, i % 2 == 0);
    lastCard = card->GetTotalTime();
  }
  // With default timings and three reviews, cards start at 0, 1 and 2 s, the last ends at 3.9 s
  // and the check comes at 4.4 s.
  co_await engine::WaitSeconds(lastCard + settings._delayToEnd);
  if (_levelingManager) _levelingManager->CheckLevelUp();
}

}  // namespace Vorozedo
