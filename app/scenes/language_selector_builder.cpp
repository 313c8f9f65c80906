#include "app/scenes/language_selector_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/snap_scroll_view.h"
#include "shell/language_code.h"

using namespace engine;

namespace language_selector_builder {

namespace {

constexpr float kWidth = 1080;  // a panel per page width, so the neighbours wait off screen

RectTransform* Centred(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

RichText* Words(RectTransform* rt, const std::string& text, float size) {
  auto* words = rt->gameObject()->AddComponent<RichText>();
  words->raycastTarget = false;
  words->SetText(text);
  words->block.style.size = size;
  words->block.style.bold = true;
  words->block.style.color = scene_kit::kInk;
  words->block.minSize = size * 0.6f;
  return words;
}

}  // namespace

LanguageSelector* BuildLanguageSelector(Transform* parent, float y, float h) {
  RectTransform* band = scene_kit::Element("Language selector", parent, 0, y, kWidth, h);
  GameObject* go = band->gameObject();
  go->SetActive(false);  // wired before the selector wakes
  auto* touch = go->AddComponent<Image>();
  touch->color = Color{0, 0, 0, 0};  // takes the swipes, draws nothing
  auto* view = go->AddComponent<SnapScrollView>();
  view->panelWidth = kWidth;
  view->panelCount = static_cast<int>(Texts::LanguageCode::Count);
  view->content = Centred("Languages", band, {0, 0}, {kWidth, h});
  for (int i = 0; i < view->panelCount; ++i) {
    const std::string name(Texts::LanguageOwnName(static_cast<Texts::LanguageCode>(i)));
    Words(Centred(name, view->content.get(), {kWidth * static_cast<float>(i), 0}, {kWidth - 360, h}), name, h * 0.5f);
  }
  for (const float side : {-1.0f, 1.0f})
    Words(Centred(side < 0 ? "Earlier" : "Later", band, {side * (kWidth / 2 - 90), 0}, {120, h}), side < 0 ? "‹" : "›",
          h * 0.6f);
  auto* selector = go->AddComponent<LanguageSelector>();
  selector->scroll = view;
  go->SetActive(true);
  return selector;
}

}  // namespace language_selector_builder
