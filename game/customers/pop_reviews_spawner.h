// The day's reviews: every rating is kept, and after closing the level panel has them pop up
// one by one as cards, then asks the level system to check for a level-up.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace Vorozedo {

class CharacterData;
class LevelingManager;
class PopReview;

class PopReviewsSpawner : public engine::Component {
 public:
  struct Review {
    CharacterData* character = nullptr;
    int numStars = 0;
  };
  // The designer's values (content/data/reviews.json).
  struct Settings {
    float _delayBetweenSpawns = 1;  // seconds between two cards
    float _delayToEnd = 0.5f;       // seconds after the last card's end before the level check
    bool operator==(const Settings&) const = default;
  };
  Settings settings;

  // Makes one card under PARENT; set by the builder.
  std::function<PopReview*(engine::Transform* parent)> _popReview;
  // Where the cards go (the level panel), and the level system they report to.
  engine::Ref<engine::Transform> _reviewsParent;
  engine::Ref<LevelingManager> _levelingManager;

  void SaveReview(CharacterData* character, int numStars) { _reviews.push_back({character, numStars}); }
  bool HasReviews() const { return !_reviews.empty(); }
  // Pops the cards up to POS_Y, the panel's height on screen, then has the level checked.
  void StartSpawning(float posY);
  const std::vector<Review>& reviews() const { return _reviews; }

 private:
  engine::Routine Spawn(float posY);

  std::vector<Review> _reviews;
};

}  // namespace Vorozedo
