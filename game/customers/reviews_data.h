// The reader of the review cards' designer values (content/data/reviews.json): the cards'
// flight and sentences and the spawner's pacing, each read once and checked.
#pragma once

#include <string>

#include "game/customers/pop_review.h"
#include "game/customers/pop_reviews_spawner.h"

namespace reviews_data {

struct Reviews {
  Vorozedo::PopReview::Settings card;
  Vorozedo::PopReviewsSpawner::Settings spawner;
  bool operator==(const Reviews&) const = default;
};

// data/reviews.json.
Reviews Read();
// The same from a file at PATH, named NAME in messages.
Reviews ReadFile(const std::string& path, const std::string& name);

}  // namespace reviews_data
