// The shop's review page: days open, lifetime earnings and pizzas served, one row per character
// of the cast with its average stars, and one emoji for the average of them all.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "game/customers/character_data.h"
#include "game/customers/pizza_advisor_review.h"

namespace Vorozedo {

class PizzaAdvisor : public engine::Component {
 public:
  engine::Ref<engine::RichText> _openDaysText;
  engine::Ref<engine::RichText> _totalEarningsText;
  engine::Ref<engine::RichText> _servedPizzasText;
  engine::Ref<engine::Image> _reviewEmoji;
  std::array<engine::Sprite, PizzaAdvisorReview::kStars> _emojis;  // for an average of 1 to 5 stars
  std::vector<engine::Ref<PizzaAdvisorReview>> _reviews;           // one row per character, in cast order
  // The cast whose stored ratings are shown, set by the builder; the page only reads them.
  std::vector<CharacterData> _characters;

  // Fills the page from the progress store and the characters' stored ratings.
  void Awake() override;

  // The overall average: the stars of every rated character averaged and rounded half to
  // even; 3 when none has rated.
  int OverallStars() const;
};

}  // namespace Vorozedo
