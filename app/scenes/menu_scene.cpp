#include "app/scenes/menu_scene.h"

#include <functional>
#include <string>

#include "app/scenes/cross_promo_button_builder.h"
#include "app/scenes/options_builder.h"
#include "app/scenes/pizza_advisor_builder.h"
#include "app/scenes/privacy_builder.h"
#include "app/scenes/rate_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/menu/adjust_button.h"
#include "game/menu/menu_manager.h"
#include "game/menu/screen_manager_menu.h"
#include "game/shop_front/front_fade.h"
#include "shell/app_version.h"
#include "shell/audio_manager.h"
#include "shell/save_notice.h"

using namespace engine;

namespace {

constexpr float kPageWidth = 1080;
constexpr float kSideButtonY = 1230;  // the side buttons' top, in page units

// An element as wide as WIDTH_SCREENS pages, centred and as tall as its parent.
RectTransform* Strip(const std::string& name, Transform* parent, float widthScreens) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetAnchorMin({0.5f, 0});
  rt->SetAnchorMax({0.5f, 1});
  rt->SetSizeDelta({widthScreens * kPageWidth, 0});
  return rt;
}

// The INDEX-th third of STRIP, as tall as it.
RectTransform* Screen(const std::string& name, Transform* strip, int index) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, strip)->transform());
  rt->SetAnchorMin({index / 3.0f, 0});
  rt->SetAnchorMax({(index + 1) / 3.0f, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

// Places CHILD with its top-left X right of and Y down from its parent's top-left corner.
template <class T>
T* InParent(T* child, float x, float y) {
  RectTransform* rt = RectTransform::Of(child->transform());
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetAnchoredPosition({x, -y});
  return child;
}

void BuildPlayScreen(Transform* screen) {
  scene_kit::Brand(screen, 300, 500);
  // A finished pizza under the name: base 600 px wide drawn 400 wide, so art px × 2/3.
  scene_kit::Picture("Pizza", screen, "pizza_base", 340, 1060, 400, 400);
  scene_kit::Picture("Sauce", screen, "sauce_layer", 366.7f, 1086.7f, 346.7f, 346.7f);
  scene_kit::Picture("Cheese", screen, "cheese_layer", 366.7f, 1086.7f, 346.7f, 346.7f);
  const struct {
    const char* art;
    float x, y;
  } toppings[] = {{"peperoni", 430, 1130}, {"peperoni", 580, 1160}, {"mushroom", 480, 1250}, {"olives", 610, 1280},
                  {"peperoni", 420, 1300}, {"olives", 520, 1150},   {"mushroom", 600, 1360}, {"peperoni", 500, 1360}};
  for (const auto& t : toppings) {
    scene_kit::Picture("Topping", screen, "topping_" + std::string(t.art), t.x - 8, t.y - 28, 66, 66)->preserveAspect =
        true;
  }
}

// The shop's tips: three cards, each an icon and one line.
void BuildTipsScreen(Transform* screen) {
  RichText* title = scene_kit::Text("Tips title", screen, "", 90, 200, 900, 130, 72);
  title->block.style.bold = true;
  title->block.style.color = scene_kit::kInk;
  scene_kit::Localize(title->gameObject(), "menuTipsTitle");
  const struct {
    const char* icon;
    const char* key;
  } tips[] = {{"icon_dough", "menuTipDough"}, {"icon_oven", "menuTipOven"}, {"icon_box", "menuTipServe"}};
  float y = 400;
  for (const auto& tip : tips) {
    Image* card = scene_kit::Picture(std::string("Tip ") + tip.key, screen, "menu/tip_card", 90, y, 900, 250);
    InParent(scene_kit::Picture("Icon", card->transform(), tip.icon, 0, 0, 130, 130), 65, 56);
    RichText* line =
        InParent(scene_kit::Text("Line", card->transform(), "", 0, 0, 610, 190, 42, HorizontalAlign::Left), 250, 25);
    line->block.style.color = scene_kit::kInk;
    line->block.minSize = 30;
    scene_kit::Localize(line->gameObject(), tip.key);
    y += 280;
  }
}

// A round button with ICON on its face, calling ACTION after the button sound.
Button* IconButton(const std::string& name, Transform* parent, const std::string& icon, float x, float y,
                   std::function<void()> action) {
  Button* button = scene_kit::LabelledButton(name, parent, "button_round", x, y, 150, 150);
  InParent(scene_kit::Picture("Icon", button->transform(), icon, 0, 0, 100, 100), 25, 20);
  scene_kit::PinTo(RectTransform::Of(button->transform()), scene_kit::Edge::Top);
  button->onClick.Subscribe(button, [action = std::move(action)] {
    if (auto* menu = Vorozedo::MenuManager::Instance()) menu->BtnSound();
    action();
  });
  return button;
}

// A side button at its screen edge, the arrow pointing out of the middle screen.
Vorozedo::AdjustButton* SideButton(Transform* parent, bool right) {
  Button* button = scene_kit::LabelledButton(right ? "Right screen" : "Left screen", parent, "menu/side_tab", 0,
                                             kSideButtonY, 160, 220);
  InParent(
      scene_kit::Picture("Arrow", button->transform(), right ? "icon_arrow_right" : "icon_arrow_left", 0, 0, 120, 120),
      20, 42);
  RectTransform* rt = RectTransform::Of(button->transform());
  rt->SetAnchorMin({right ? 1.0f : 0.0f, 0.5f});
  rt->SetAnchorMax({right ? 1.0f : 0.0f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({0, rt->anchoredPosition().y - 110});
  auto* adjust = button->gameObject()->AddComponent<Vorozedo::AdjustButton>();
  adjust->_right = right;
  return adjust;
}

}  // namespace

void BuildMenuScene() {
  AddSharedManagers();
  Transform* page = scene_kit::NewPage(scene_kit::kCream);
  GameObject* managers = GameObject::Create("Menu manager");
  managers->SetActive(false);  // wired before it wakes
  auto* menu = managers->AddComponent<Vorozedo::MenuManager>();

  RectTransform* main = scene_kit::FullScreen("Menu", page);
  menu->_main = main->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* background = Strip("Menu background", main, 3);
  background->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("menu/background");
  background->GetComponent<Image>()->raycastTarget = false;
  menu->_background = background;

  RectTransform* swipeArea = scene_kit::FullScreen("Swipe area", main);
  auto* swipeImage = swipeArea->gameObject()->AddComponent<Image>();
  swipeImage->color = Color{1, 1, 1, 0};
  auto* screens = swipeArea->gameObject()->AddComponent<Vorozedo::ScreenManagerMenu>();
  screens->_scrollImage = swipeImage;
  screens->_menu = menu;

  RectTransform* strip = Strip("Menu screens", main, 3);
  menu->_mainMenus = strip;
  menu->_leftScreenContent = Screen("Reviews screen", strip, 0);
  menu->_midScreenContent = Screen("Play screen", strip, 1);
  menu->_rightScreenContent = Screen("Tips screen", strip, 2);
  pizza_advisor_builder::BuildPizzaAdvisor(menu->_leftScreenContent.get());
  BuildPlayScreen(menu->_midScreenContent.get());
  BuildTipsScreen(menu->_rightScreenContent.get());

  Button* play =
      scene_kit::LabelledButton("Play", menu->_midScreenContent.get(), "button_pill", 280, 1520, 520, 180, " ", 84);
  RichText* playLabel = play->transform()->GetChild(0)->GetComponent<RichText>();
  playLabel->block.style.bold = true;
  scene_kit::Localize(playLabel->gameObject(), "play");
  menu->_playButton = RectTransform::Of(play->transform());
  // Its pivot in the middle, so it grows in from its centre.
  menu->_playButton->SetPivot({0.5f, 0.5f});
  menu->_playButton->SetAnchoredPosition(menu->_playButton->anchoredPosition() + Vector2{260, -90});
  play->onClick.Subscribe(play, [] {
    if (auto* m = Vorozedo::MenuManager::Instance()) {
      m->BtnSound();
      m->Play();
    }
  });

  screens->_leftButton = SideButton(main, false);
  screens->_rightButton = SideButton(main, true);
  menu->_leftScreenButton = RectTransform::Of(screens->_leftButton->transform());
  menu->_rightScreenButton = RectTransform::Of(screens->_rightButton->transform());
  Ref<Vorozedo::ScreenManagerMenu> screensRef = screens;
  screens->_leftButton->GetComponent<Button>()->onClick.Subscribe(screens, [screensRef] {
    if (screensRef) screensRef->PrevScreen();
  });
  screens->_rightButton->GetComponent<Button>()->onClick.Subscribe(screens, [screensRef] {
    if (screensRef) screensRef->NextScreen();
  });

  RichText* version = scene_kit::Text("Version", main, "", 140, 1820, 800, 60, 34);
  version->block.style.color = scene_kit::kCream;  // it sits on the floor
  scene_kit::PinTo(version->rectTransform(), scene_kit::Edge::Bottom);
  version->gameObject()->AddComponent<AppVersion>();
  // Two lines at most in every language, a little smaller where a translation runs long.
  RichText* notice = scene_kit::Text("Save notice", main, "", 90, 1730, 900, 84, 30);
  notice->block.style.color = scene_kit::kCream;
  scene_kit::PinTo(notice->rectTransform(), scene_kit::Edge::Bottom);
  notice->block.minSize = 22;
  scene_kit::Localize(notice->gameObject(), "saveNotSaving");
  notice->gameObject()->AddComponent<SaveNotice>();
  cross_promo_button_builder::BuildRemoteButton(menu->_midScreenContent.get(), {850, 1510, 190});

  // The pop-ups the menu opens, over everything but the privacy notice and the fade.
  menu->_optionsPopup = options_builder::BuildOptionsPopUp(page);
  menu->_popUpRate = rate_builder::BuildRatePopUp(page);
  Ref<PopUpRate> rate = menu->_popUpRate;
  Ref<OptionsPopUp> options = menu->_optionsPopup;
  menu->_rateButton = RectTransform::Of(IconButton("Rate", main, "icon_star", 40, 60, [rate] {
                                          if (rate) rate->RateShow(true);
                                        })->transform());
  IconButton("Options", main, "menu/icon_gear", 890, 60, [options] {
    if (options) options->ShowOptions();
  });

  privacy_builder::BuildPrivacyNotice(page);

  // The cover the play button fades in before the day starts.
  GameObject* cover = scene_kit::FullScreen("Front fade", page)->gameObject();
  cover->SetActive(false);  // wired before it wakes, so the fader starts clear
  cover->AddComponent<Image>()->color = scene_kit::kInk;
  auto* fade = cover->AddComponent<Vorozedo::FrontFade>();
  fade->_canvasGroup = cover->AddComponent<CanvasGroup>();
  cover->SetActive(true);
  menu->_fade = fade;
  managers->SetActive(true);
}
