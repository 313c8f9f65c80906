#include "app/scenes/pop_review_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/customers/reviews_data.h"
#include "game/economy/leveling_manager.h"

using namespace engine;

namespace pop_review_builder {

namespace {

// review_card.svg is 760 x 200: the face's round at x 20-180, the text x 190-620, the thumbs
// centred at (690, 100).
constexpr Vector2 kCardSize{760, 200};
constexpr float kFace = 150, kThumbs = 110, kTextSize = 34, kSmallestText = 20;

// A child of CARD, SIZE across, centred X right of the card's centre.
RectTransform* Part(const char* name, RectTransform* card, float x, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, card)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({x, 0});
  return rt;
}

}  // namespace

Vorozedo::PopReview* BuildPopReview(Transform* parent, const Vorozedo::PopReview::Settings& settings) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Review card", parent);
  go->SetActive(false);
  auto* card = static_cast<RectTransform*>(go->transform());
  card->SetSizeDelta(kCardSize);
  auto* paper = go->AddComponent<Image>();
  paper->sprite = scene_kit::Art("reviews/review_card");
  paper->raycastTarget = false;

  auto* face = Part("Face", card, 100 - kCardSize.x / 2, {kFace, kFace})->gameObject()->AddComponent<Image>();
  face->preserveAspect = true;
  face->raycastTarget = false;
  auto* thumbs = Part("Thumbs", card, 690 - kCardSize.x / 2, {kThumbs, kThumbs})->gameObject()->AddComponent<Image>();
  thumbs->sprite = scene_kit::Art("reviews/thumbs_up");
  thumbs->raycastTarget = false;
  auto* text = Part("Review", card, 405 - kCardSize.x / 2, {420, 150})->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.style.size = kTextSize;
  text->block.style.color = scene_kit::kInk;
  text->block.vertical = VerticalAlign::Middle;
  text->block.minSize = kSmallestText;

  auto* review = go->AddComponent<Vorozedo::PopReview>();
  review->settings = settings;
  review->_rectTransform = card;
  review->_characterIcon = face;
  review->_reviewText = text;
  review->_thumbsIcon = thumbs;
  review->_thumbsDownSprite = scene_kit::Art("reviews/thumbs_down");
  go->SetActive(true);
  return review;
}

void SetUpSpawner(Vorozedo::PopReviewsSpawner& spawner, Transform* parent, Vorozedo::LevelingManager* leveling) {
  const reviews_data::Reviews data = reviews_data::Read();
  spawner.settings = data.spawner;
  spawner._reviewsParent = parent;
  spawner._levelingManager = leveling;
  spawner._popReview = [card = data.card](Transform* under) { return BuildPopReview(under, card); };
}

}  // namespace pop_review_builder
