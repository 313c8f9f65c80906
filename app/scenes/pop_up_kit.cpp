#include "app/scenes/pop_up_kit.h"

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "shell/on_click_sound.h"

using namespace engine;

namespace pop_up_kit {

namespace {

constexpr float kPillHeight = 150;  // button_pill.svg drawn at this height keeps its shape at 430 wide
constexpr float kMargin = 60;

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

}  // namespace

Frame NewFrame(const std::string& name, Transform* canvas, const std::string& art, Vector2 size) {
  Frame f;
  f.root = scene_kit::FullScreen(name, canvas);
  f.root->gameObject()->SetActive(false);
  f.cover = scene_kit::FullScreen(name + " background", f.root)->gameObject()->AddComponent<Image>();
  f.cover->color = kCover;
  RectTransform* content = scene_kit::FullScreen(name + " content", f.root);
  f.group = content->gameObject()->AddComponent<CanvasGroup>();
  f.panel = RectOf(GameObject::CreateWith<RectTransform>(name + " panel", content));
  f.panel->SetSizeDelta(size);
  f.panel->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("popups/" + art);
  f.root->SetAsLastSibling();
  return f;
}

RectTransform* InPanel(const std::string& name, Transform* panel, float x, float y, float w, float h) {
  RectTransform* rt = RectOf(GameObject::CreateWith<RectTransform>(name, panel));
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, -y});
  return rt;
}

RichText* Title(Transform* panel, float panelWidth, const std::string& key) {
  // Clear of the close button in the header's corner.
  RichText* title = Caption(panel->gameObject()->name + " title", panel, key, 170, 28, panelWidth - 340, 150, 50);
  return Whiten(title);
}

RichText* Whiten(RichText* title) {
  title->block.style.color = Color::white();
  title->block.style.bold = true;
  title->block.outlineWidth = 4;
  return title;
}

RichText* Caption(const std::string& name, Transform* panel, const std::string& key, float x, float y, float w, float h,
                  float size) {
  auto* text = InPanel(name, panel, x, y, w, h)->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.style.size = size;
  text->block.style.color = scene_kit::kCocoa;
  text->block.minSize = size * 0.6f;
  scene_kit::Localize(text->gameObject(), key);
  return text;
}

RichText* BodyText(const std::string& name, Transform* panel, float panelWidth, const std::string& key, float y,
                   float h, float size) {
  return Caption(name, panel, key, kMargin, y, panelWidth - 2 * kMargin, h, size);
}

Button* PillButton(const std::string& name, Transform* panel, bool red, float x, float y, float w,
                   const std::string& key) {
  RectTransform* rt = InPanel(name, panel, x, y, w, kPillHeight);
  rt->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art(red ? "button_pill_red" : "button_pill");
  RichText* label = scene_kit::Label(rt, "", 50);
  label->block.minSize = 30;
  scene_kit::Localize(label->gameObject(), key);
  auto* button = rt->gameObject()->AddComponent<Button>();
  rt->gameObject()->AddComponent<OnClickSound>();
  return button;
}

Button* RoundButton(const std::string& name, Transform* panel, const std::string& icon, float x, float y, float size,
                    bool clicks) {
  RectTransform* rt = InPanel(name, panel, x, y, size, size);
  rt->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("button_round");
  Image* picture = scene_kit::Picture(name + " icon", rt, icon, 0, 0, size * 0.6f, size * 0.6f);
  RectTransform* iconRect = picture->rectTransform();
  iconRect->SetAnchorMin({0.5f, 0.5f});
  iconRect->SetAnchorMax({0.5f, 0.5f});
  iconRect->SetPivot({0.5f, 0.5f});
  iconRect->SetAnchoredPosition({0, size * 0.03f});
  picture->raycastTarget = false;
  auto* button = rt->gameObject()->AddComponent<Button>();
  if (clicks) rt->gameObject()->AddComponent<OnClickSound>();
  return button;
}

void CountTaps(Button* button, const std::string& event, std::vector<FirebaseButtonTap::FirebaseParameter> parameters) {
  button->gameObject()->AddComponent<FirebaseButtonTap>(event, std::move(parameters));
}

Button* CloseButton(Transform* panel, float panelWidth) {
  return RoundButton(panel->gameObject()->name + " close", panel, "popups/icon_close", panelWidth - 150, 34, 130);
}

}  // namespace pop_up_kit
