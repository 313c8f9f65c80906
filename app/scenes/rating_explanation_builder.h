// Builds the card that explains each judged pizza, on its own canvas over the kitchen's
// interface, near the top of the screen; it stays transparent until a judgement while the
// explanations are switched on.
#pragma once

#include "game/customers/rating_explanation.h"

namespace rating_explanation_builder {

// The card, explaining JUDGE's judgements.
Vorozedo::RatingExplanation* BuildRatingExplanation(Vorozedo::SatisfactionManager* judge);

}  // namespace rating_explanation_builder
