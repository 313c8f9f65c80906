// A page for reviewing the customers' feedback on its own: the five emojis and a row rising
// over a customer, the day's review cards popping up over a stand-in panel, and the card that
// explains a rating, each repeating.
#pragma once

void BuildReviewsScene();
