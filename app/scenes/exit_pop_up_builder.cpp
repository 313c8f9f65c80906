#include "app/scenes/exit_pop_up_builder.h"

#include <string>

#include "app/scenes/pop_up_kit.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "shell/set_text.h"

using namespace engine;
using pop_up_kit::InPanel;
using Vorozedo::ExitPopUp;

namespace exit_pop_up_builder {

namespace {

constexpr Vector2 kPanelSize{900, 780};  // popup_panel.svg

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Shows the text table's KEY in TEXT, in the player's language.
void Localize(RichText* text, const std::string& key) {
  text->gameObject()->AddComponent<Texts::SetText>()->textCode = key;
}

RichText* PanelText(const std::string& name, Transform* panel, const std::string& key, float y, float h, float size,
                    Color color) {
  auto* text = InPanel(name, panel, 60, y, kPanelSize.x - 120, h)->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.style.size = size;
  text->block.style.color = color;
  Localize(text, key);
  return text;
}

Button* PanelButton(const std::string& name, Transform* panel, const Sprite& art, float x, const std::string& key) {
  RectTransform* rt = InPanel(name, panel, x, 560, 360, 125);
  auto* face = rt->gameObject()->AddComponent<Image>();
  face->sprite = art;
  Localize(scene_kit::Label(rt, "", 50), key);
  return rt->gameObject()->AddComponent<Button>();
}

void BuildExitButton(Transform* canvas, ExitPopUp* popUp) {
  Button* button = scene_kit::LabelledButton("Exit button", canvas, "button_round", 902, 20, 150, 150);
  scene_kit::PinTo(button->GetComponent<Image>()->rectTransform(), scene_kit::Edge::Top);
  Image* icon = scene_kit::Picture("Exit icon", button->transform(), "icon_exit", 0, 0, 96, 96);
  RectTransform* iconRect = icon->rectTransform();
  iconRect->SetAnchorMin({0.5f, 0.5f});
  iconRect->SetAnchorMax({0.5f, 0.5f});
  iconRect->SetPivot({0.5f, 0.5f});
  iconRect->SetAnchoredPosition({0, 4});
  button->onClick.Subscribe(popUp, &ExitPopUp::BtnSound);
  button->onClick.Subscribe(popUp, &ExitPopUp::ShowExit);
}

}  // namespace

ExitPopUp* BuildExitPopUp(Transform* canvas, Vorozedo::FrontFade* frontFade, OptionsPopUp* options) {
  // The root stays active, so the back key is heard while the pop-up is closed.
  RectTransform* root = scene_kit::FullScreen("Exit pop-up", canvas);
  root->gameObject()->SetActive(false);

  auto* bg = scene_kit::FullScreen("Exit background", root)->gameObject()->AddComponent<Image>();
  bg->color = Color::FromRGB(0x1A0B05);

  RectTransform* content = scene_kit::FullScreen("Exit content", root);
  auto* group = content->gameObject()->AddComponent<CanvasGroup>();

  RectTransform* panel = RectOf(GameObject::CreateWith<RectTransform>("Exit panel", content));
  panel->SetSizeDelta(kPanelSize);
  panel->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("popup_panel");

  RichText* title = PanelText("Exit title", panel, "exitTitle", 28, 150, 46, Color::white());
  title->block.style.bold = true;
  title->block.outlineWidth = 4;
  InPanel("Exit door", panel, 360, 226, 180, 180)->gameObject()->AddComponent<Image>()->sprite =
      scene_kit::Art("icon_exit");
  RichText* message = PanelText("Exit text", panel, ExitPopUp::kNoCustomersText, 420, 110, 44, scene_kit::kCocoa);

  auto* popUp = root->gameObject()->AddComponent<ExitPopUp>();
  popUp->_exitGroup = group;
  popUp->_exitPanel = panel;
  popUp->_bg = bg;
  popUp->_fade = frontFade;
  popUp->_options = options;
  popUp->_message = message->GetComponent<Texts::SetText>();

  Button* leave = PanelButton("Exit yes", panel, scene_kit::Art("button_pill_red"), 60, "yes");
  leave->onClick.Subscribe(popUp, &ExitPopUp::BtnSound);
  leave->onClick.Subscribe(popUp, &ExitPopUp::Menu);
  Button* stay = PanelButton("Exit no", panel, scene_kit::Art("button_pill"), kPanelSize.x - 60 - 360, "no");
  stay->onClick.Subscribe(popUp, &ExitPopUp::BtnSound);
  stay->onClick.Subscribe(popUp, &ExitPopUp::ShowExit);

  BuildExitButton(canvas, popUp);
  root->SetAsLastSibling();
  root->gameObject()->SetActive(true);
  return popUp;
}

}  // namespace exit_pop_up_builder
