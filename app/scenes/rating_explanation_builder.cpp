#include "app/scenes/rating_explanation_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

using namespace engine;

namespace rating_explanation_builder {

namespace {

constexpr int kCanvasOrder = 50;  // over the kitchen's interface, under the shop front
// Page units: under the money counter, across most of the page.
constexpr float kLeft = 60, kTop = 190, kWidth = 960, kHeight = 400, kPadding = 28, kTextSize = 32;
// A pizza wrong in every way has a dozen lines: they shrink to fit, down to this size.
constexpr float kSmallestText = 16;

}  // namespace

Vorozedo::RatingExplanation* BuildRatingExplanation(Vorozedo::SatisfactionManager* judge) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Rating explanation")->AddComponent<Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  RectTransform* card = scene_kit::Element("Rating card", canvas->transform(), kLeft, kTop, kWidth, kHeight);
  scene_kit::PinTo(card, scene_kit::Edge::Top);
  GameObject* go = card->gameObject();
  go->SetActive(false);
  auto* back = go->AddComponent<Image>();
  back->color = scene_kit::kCream;
  back->color.a = 0.94f;
  back->raycastTarget = false;
  auto* group = go->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  // The lines fill the card inside its padding.
  auto* lines = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Rating lines", card)->transform());
  lines->SetAnchorMin({0, 0});
  lines->SetAnchorMax({1, 1});
  lines->SetSizeDelta({-2 * kPadding, -2 * kPadding});
  auto* text = lines->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.style.size = kTextSize;
  text->block.style.color = scene_kit::kInk;
  text->block.horizontal = HorizontalAlign::Left;
  text->block.vertical = VerticalAlign::Top;
  text->block.minSize = kSmallestText;
  auto* explanation = go->AddComponent<Vorozedo::RatingExplanation>();
  explanation->judge = judge;
  explanation->group = group;
  explanation->text = text;
  go->SetActive(true);
  return explanation;
}

}  // namespace rating_explanation_builder
