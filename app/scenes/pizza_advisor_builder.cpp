#include "app/scenes/pizza_advisor_builder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/scenes/characters_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace pizza_advisor_builder {

namespace {

constexpr float kRowTop = 670;
constexpr float kRowStep = 148;
constexpr float kStarSize = 96;

// Moves GRAPHIC's top-left corner to X right of and Y down from its parent's top-left, for
// parts of a row, which is smaller than the page scene_kit measures from.
template <class T>
T* AtParentCorner(T* graphic, float x, float y) {
  auto* rt = static_cast<RectTransform*>(graphic->transform());
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetAnchoredPosition({x, -y});
  return graphic;
}

Vorozedo::PizzaAdvisorReview* BuildRow(Transform* page, int index) {
  Image* card = scene_kit::Picture("Review " + std::to_string(index), page, "advisor/row", 90,
                                   kRowTop + kRowStep * static_cast<float>(index), 900, 140);
  auto* row = card->gameObject()->AddComponent<Vorozedo::PizzaAdvisorReview>();
  row->_clientImage = AtParentCorner(scene_kit::Picture("Face", card->transform(), "", 0, 0, 106, 106), 27, 14);
  row->_clientImage->preserveAspect = true;
  for (int i = 0; i < Vorozedo::PizzaAdvisorReview::kStars; ++i) {
    Image* star = scene_kit::Picture("Star " + std::to_string(i + 1), card->transform(), "icon_star_empty", 0, 0,
                                     kStarSize, kStarSize);
    // Centred pivots, so that an earned star turns about its middle.
    static_cast<RectTransform*>(star->transform())->SetPivot({0.5f, 0.5f});
    row->_pizzas[i] = AtParentCorner(star, 250 + 128 * static_cast<float>(i) + kStarSize / 2, 67);
  }
  row->_activePizza = scene_kit::Art("icon_star");
  return row;
}

RichText* Total(Transform* page, const std::string& key, float y) {
  RichText* label = scene_kit::Text("Label " + key, page, "", 120, y, 420, 90, 44, HorizontalAlign::Left);
  label->block.minSize = 32;  // one line in every language
  scene_kit::Localize(label->gameObject(), key);
  RichText* value = scene_kit::Text("Value " + key, page, "", 440, y, 270, 90, 50, HorizontalAlign::Right);
  value->block.style.color = scene_kit::kCocoa;
  return value;
}

}  // namespace

Vorozedo::PizzaAdvisor* BuildPizzaAdvisor(Transform* parent, std::vector<Vorozedo::CharacterData> cast) {
  RectTransform* page = scene_kit::Element("Pizza advisor", parent, 0, 0, 1080, 1920);
  page->gameObject()->SetActive(false);
  scene_kit::Picture("Sheet", page, "advisor/page", 40, 50, 1000, 1820);
  RichText* title = scene_kit::Text("Title", page, "", 40, 80, 1000, 120, 64);
  title->block.style.color = Color::white();
  title->block.outlineWidth = 4;
  scene_kit::Localize(title->gameObject(), "advisorTitle");

  auto* advisor = page->gameObject()->AddComponent<Vorozedo::PizzaAdvisor>();
  advisor->_openDaysText = Total(page, "advisorDays", 290);
  advisor->_totalEarningsText = Total(page, "advisorEarnings", 400);
  advisor->_servedPizzasText = Total(page, "advisorPizzas", 510);
  advisor->_reviewEmoji = scene_kit::Picture("Overall emoji", page, "", 760, 300, 200, 200);
  for (int i = 0; i < Vorozedo::PizzaAdvisorReview::kStars; ++i)
    advisor->_emojis[i] = scene_kit::Art("emojis/emoji_" + std::to_string(i + 1));
  RichText* customers = scene_kit::Text("Customers", page, "", 90, 612, 900, 54, 40);
  scene_kit::Localize(customers->gameObject(), "advisorCustomers");

  const int rows = std::min(static_cast<int>(cast.size()), kRows);
  for (int i = 0; i < rows; ++i) advisor->_reviews.emplace_back(BuildRow(page, i));
  advisor->_characters = std::move(cast);
  page->gameObject()->SetActive(true);
  return advisor;
}

Vorozedo::PizzaAdvisor* BuildPizzaAdvisor(Transform* parent) {
  return BuildPizzaAdvisor(parent, characters_builder::BuildCast());
}

}  // namespace pizza_advisor_builder
