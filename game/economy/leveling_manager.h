// Experience and levels, granted by the day's reviews after closing. For now opening the level
// panel goes straight on to the store, and the review cards' stars are only counted.
#pragma once

#include "engine/core/component.h"

namespace Vorozedo {

class PopReview;

class LevelingManager : public engine::Component {
 public:
  void Open();
  bool opened() const { return opened_; }
  // A review card that has flown into place.
  void ReceiveReview(PopReview* review);
  // Called once every card of the day has popped.
  void CheckLevelUp() { ++levelChecks_; }
  int reviewsReceived() const { return reviewsReceived_; }
  int starsReceived() const { return starsReceived_; }
  int levelChecks() const { return levelChecks_; }

 private:
  bool opened_ = false;
  int reviewsReceived_ = 0;
  int starsReceived_ = 0;
  int levelChecks_ = 0;
};

}  // namespace Vorozedo
