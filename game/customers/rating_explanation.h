// A small card, off unless switched on, that explains each judged pizza: every loss the judge
// recorded, the patience lost before the order was taken, and the final satisfaction with its
// stars, so that the figures add up to the rating.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/customers/satisfaction_manager.h"

namespace engine {
class CanvasGroup;
class RichText;
}  // namespace engine

namespace Vorozedo {

// What the card says of one judgement: a line per loss (POINTS is the satisfaction it took,
// at most 0), the patience line first, and the result. Texts are in the player's language.
struct RatingCard {
  struct Line {
    std::string text;
    float points = 0;
  };
  std::string title;
  std::vector<Line> lines;
  std::string result;  // "Satisfaction 48: 2 stars"

  // The card for J rated STARS; TRANSLATE gives a text key's text.
  static RatingCard Of(const PizzaJudgement& j, int stars,
                       const std::function<std::string(const std::string&)>& translate);
  // The title, every line and the result, one a line.
  std::string Text() const;
};

class RatingExplanation : public engine::Component {
 public:
  // Whether the cards are shown: off unless the player asks (the command line's
  // --explain-ratings for now).
  static inline bool switchedOn = false;

  struct Settings {
    float showSeconds = 5;  // how long a card stays up
    float fadeSeconds = 0.3f;
  };
  Settings settings;

  // The judge whose judgements are explained, and the card's parts.
  engine::Ref<SatisfactionManager> judge;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RichText> text;

  void Start() override;
  void OnDestroy() override;

  // Shows the card of J (replacing one still up), when switched on.
  void Explain(const PizzaJudgement& j);

 private:
  engine::Tween show_;
};

}  // namespace Vorozedo
