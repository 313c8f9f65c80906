#include "app/scenes/confirm_builder.h"

#include <string>

#include "app/scenes/pop_up_kit.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"

using namespace engine;

namespace confirm_builder {

namespace {

constexpr Vector2 kPanelSize{900, 780};  // popups/confirm_panel.svg
constexpr float kCoverAlpha = 0.6f;

struct Words {
  const char* name;
  const char* title;
  const char* message;
  const char* icon;
};

template <class PopUp>
PopUp* Build(Transform* canvas, const Words& words, std::function<void()> yes) {
  pop_up_kit::Frame f = pop_up_kit::NewFrame(words.name, canvas, "confirm_panel", kPanelSize);
  // The whole pop-up, cover and all, fades as one group.
  f.cover->color.a = kCoverAlpha;
  auto* group = f.root->gameObject()->AddComponent<CanvasGroup>();
  auto* popUp = f.root->gameObject()->AddComponent<PopUp>();
  popUp->_canvasGroup = group;

  ConfirmPopUp* confirm = popUp;
  const std::string name = words.name;
  pop_up_kit::Title(f.panel, kPanelSize.x, words.title);
  RectTransform* icon = pop_up_kit::InPanel(name + " icon", f.panel, 360, 226, 180, 180);
  auto* picture = icon->gameObject()->AddComponent<Image>();
  picture->sprite = scene_kit::Art(std::string("popups/") + words.icon);
  picture->raycastTarget = false;
  pop_up_kit::BodyText(name + " text", f.panel, kPanelSize.x, words.message, 420, 110, 42);

  Button* accept = pop_up_kit::PillButton(name + " yes", f.panel, true, 60, 570, 380, "yes");
  accept->onClick.Subscribe(confirm, &ConfirmPopUp::Back);
  accept->onClick.Subscribe([yes = std::move(yes)] {
    if (yes) yes();
  });
  Button* stay = pop_up_kit::PillButton(name + " no", f.panel, false, kPanelSize.x - 60 - 380, 570, 380, "no");
  stay->onClick.Subscribe(confirm, &ConfirmPopUp::Back);
  f.root->gameObject()->SetActive(true);
  return popUp;
}

}  // namespace

PopUpHome* BuildHomePopUp(Transform* canvas, std::function<void()> yes) {
  return Build<PopUpHome>(canvas, {"Home", "homeTitle", "homeText", "icon_home"}, std::move(yes));
}

PopUpRestart* BuildRestartPopUp(Transform* canvas, std::function<void()> yes) {
  return Build<PopUpRestart>(canvas, {"Restart", "restartTitle", "restartText", "icon_restart"}, std::move(yes));
}

}  // namespace confirm_builder
