/*
 * Turns a judgement into a short text card and shows it for a while. The judge's event calls
 * Explain(), which gets the stars from the character manager, has RatingCard::Of() build the
 * translated lines, and restarts the tween that holds and then fades the card. RatingCard itself
 * touches no scene object, and its translator is passed in.
 */
#include "game/customers/rating_explanation.h"

#include <cmath>
#include <cstdio>

#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rich_text.h"
#include "game/customers/character_manager.h"
#include "game/pizza/ingredients_data.h"
#include "shell/localization_manager.h"

namespace Vorozedo {

namespace {

// A figure with at most one decimal, without a trailing ".0".
std::string Figure(float v) {
  // 12.34 gives "12.3", and 47.96 rounds to 48 and gives "48".
  const float rounded = std::round(v * 10) / 10;
  char out[32];
  if (rounded == std::round(rounded))
    std::snprintf(out, sizeof out, "%.0f", static_cast<double>(rounded));
  else
    std::snprintf(out, sizeof out, "%.1f", static_cast<double>(rounded));
  // "-0" reads oddly on a card.
  return std::string(out) == "-0" ? "0" : out;
}

// TEMPLATE with {0}, {1}, ... replaced by ARGS.
std::string Fill(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on after the inserted text, so an argument that contains its own mark can't
    // be replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

// The text key of each kind of loss.
const char* KeyOf(const Loss& loss) {
  // Sauce and cheese are judged by coverage and the other ingredients by pieces, so they need
  // different wording.
  const bool layer = loss.ingredient == IngredientType::Sauce || loss.ingredient == IngredientType::Cheese;
  switch (loss.kind) {
    case Loss::Kind::Short:
      // An ordered topping that is missing altogether has its own text, apart from one with too
      // few pieces.
      return layer ? "explainLayerShort" : loss.pieces == 0 ? "explainNoPieces" : "explainFewPieces";
    case Loss::Kind::Unordered: return layer ? "explainLayerUnordered" : "explainStrayPieces";
    case Loss::Kind::Burnt: break;
  }
  return "explainBurnt";
}

}  // namespace

RatingCard RatingCard::Of(const PizzaJudgement& j, int stars,
                          const std::function<std::string(const std::string&)>& translate) {
  RatingCard card;
  card.title = translate("explainTitle");
  // Satisfaction starts at 100, so an order taken at 90 gives a first line of "-10" and points of
  // -10.
  const float patience = 100 - j.satisfactionOnArrival;
  if (patience != 0) card.lines.push_back({Fill(translate("explainPatience"), {"-" + Figure(patience)}), -patience});
  for (const Loss& loss : j.losses) {
    const std::string name = loss.ingredient == IngredientType::None
                                 ? std::string()
                                 : translate(std::string("ing") + ingredients_data::IngredientName(loss.ingredient));
    // {0} the ingredient, {1} the coverage in percent or the pieces, {2} the points.
    const bool layer = loss.ingredient == IngredientType::Sauce || loss.ingredient == IngredientType::Cheese;
    // A coverage of 0.45 is shown as "45"; toppings show the pieces found on the pizza, not the
    // units charged.
    const std::string measure = layer ? Figure(loss.coverage * 100) : std::to_string(loss.pieces);
    card.lines.push_back({Fill(translate(KeyOf(loss)), {name, measure, "-" + Figure(loss.amount)}), -loss.amount});
  }
  // One star has its own text key, so that a language can use the singular.
  card.result = Fill(translate(stars == 1 ? "explainResultOneStar" : "explainResult"),
                     {Figure(j.satisfaction), std::to_string(stars)});
  return card;
}

std::string RatingCard::Text() const {
  std::string out = "<b>" + title + "</b>\n";
  for (const Line& line : lines) out += line.text + "\n";
  return out + "<b>" + result + "</b>";
}

void RatingExplanation::Start() {
  if (group) group->alpha = 0;
  // The group is hidden and the event subscribed to even when cards are switched off; Explain()
  // checks the switch at each judgement.
  if (judge) judge->OnPizzaJudged.Subscribe(this, &RatingExplanation::Explain);
}

void RatingExplanation::OnDestroy() {
  // Matches the subscription in Start(), so that the judge doesn't call a destroyed component.
  if (judge) judge->OnPizzaJudged.Unsubscribe(this, &RatingExplanation::Explain);
}

void RatingExplanation::Explain(const PizzaJudgement& j) {
  if (!switchedOn || !text || !group) return;
  CharacterManager* characters = CharacterManager::Instance();
  // Without a character manager the card still appears, with 0 stars.
  const int stars = characters ? characters->StarsFor(j.satisfaction) : 0;
  text->SetText(RatingCard::Of(j, stars, LocalizationManager::Translate).Text());
  // A sequence left from the last card would fade this one out too early.
  show_.Kill();
  group->alpha = 1;
  show_ = engine::Tweens::Sequence()
              .SetTarget(this)
              .AppendInterval(settings.showSeconds)
              .Append(engine::DOFade(group.get(), 0, settings.fadeSeconds));
}

}  // namespace Vorozedo
