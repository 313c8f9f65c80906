// Builds the review cards that pop up over the level panel after closing (face, sentence and
// thumbs on a paper card) and hands the review spawner its designer values and its cards.
#pragma once

#include "engine/core/transform.h"
#include "game/customers/pop_review.h"
#include "game/customers/pop_reviews_spawner.h"

namespace Vorozedo {
class LevelingManager;
}

namespace pop_review_builder {

// One card under PARENT (an interface element), centred on it, flying by SETTINGS.
Vorozedo::PopReview* BuildPopReview(engine::Transform* parent, const Vorozedo::PopReview::Settings& settings);
// Gives SPAWNER the values of content/data/reviews.json and cards made under PARENT that report
// to LEVELING.
void SetUpSpawner(Vorozedo::PopReviewsSpawner& spawner, engine::Transform* parent, Vorozedo::LevelingManager* leveling);

}  // namespace pop_review_builder
