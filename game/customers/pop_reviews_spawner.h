// The day's reviews, shown as cards on the level panel after closing. For now it keeps the
// records and answers whether there are any.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Vorozedo {

class PopReviewsSpawner : public engine::Component {
 public:
  struct Review {
    std::string character;
    int numStars = 0;
  };

  void SaveReview(const std::string& character, int numStars) { _reviews.push_back({character, numStars}); }
  bool HasReviews() const { return !_reviews.empty(); }
  void StartSpawning(float posY);
  const std::vector<Review>& reviews() const { return _reviews; }

 private:
  std::vector<Review> _reviews;
};

}  // namespace Vorozedo
