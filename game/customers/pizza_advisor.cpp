/*
 * Fills the review page once, when it wakes. Figures come from the progress store, falling back to
 * zero without one, and the ratings from the cast. The ratings are loaded first, then each row is
 * set up and the overall emoji chosen.
 */
#include "game/customers/pizza_advisor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "game/core/progress_manager.h"

namespace Vorozedo {

void PizzaAdvisor::Awake() {
  const ProgressManager* progress = ProgressManager::Instance();
  char earnings[48];
  std::snprintf(earnings, sizeof earnings, "%.2f$", progress ? progress->TotalEarnings() : 0.0f);
  if (_openDaysText) _openDaysText->SetText(std::to_string(progress ? progress->DaysPlayed() : 0));
  if (_totalEarningsText) _totalEarningsText->SetText(earnings);
  if (_servedPizzasText) _servedPizzasText->SetText(std::to_string(progress ? progress->TotalPizzas : 0));

  // Must come before the rows and OverallStars(), which both read the loaded ratings.
  for (CharacterData& c : _characters) c.LoadRates();
  if (_reviews.size() < _characters.size()) engine::Log::Error("Missing PizzaAdvisorReview(s) in ReviewsScroll");
  for (size_t i = 0; i < _reviews.size(); ++i) {
    if (!_reviews[i]) continue;
    // A row without a character has nothing to show.
    _reviews[i]->gameObject()->SetActive(i < _characters.size());
    if (i < _characters.size()) _reviews[i]->SetUp(_characters[i]);
  }
  // OverallStars() stays within 1 to 5, so the index stays within 0 to 4.
  if (_reviewEmoji) _reviewEmoji->sprite = _emojis[OverallStars() - 1];
}

int PizzaAdvisor::OverallStars() const {
  int sum = 0, rated = 0;
  for (const CharacterData& c : _characters) {
    if (!c.HasBeenAttended()) continue;
    sum += c.GetStars();
    ++rated;
  }
  // Also keeps the division below from dividing by zero.
  if (rated == 0) return 3;
  // Stars of 4 and 5 average 4.5 and give 4; 3 and 4 average 3.5 and also give 4.
  return std::clamp(RoundHalfToEven(static_cast<double>(sum) / rated), 1, PizzaAdvisorReview::kStars);
}

}  // namespace Vorozedo
