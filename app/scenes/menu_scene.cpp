#include "app/scenes/menu_scene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/cross_promo_button_builder.h"
#include "app/scenes/options_builder.h"
#include "app/scenes/pizza_advisor_builder.h"
#include "app/scenes/pop_up_kit.h"
#include "app/scenes/privacy_builder.h"
#include "app/scenes/rate_builder.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/shared_managers.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/menu/adjust_button.h"
#include "game/menu/menu_manager.h"
#include "game/menu/screen_manager_menu.h"
#include "game/shop_front/front_fade.h"
#include "shell/animation_sound.h"
#include "shell/animator_states.h"
#include "shell/app_version.h"
#include "shell/load_image.h"
#include "shell/menu_toggleable.h"
#include "shell/on_click_sound.h"
#include "shell/outside_page.h"
#include "shell/save_notice.h"

using namespace engine;

namespace {

constexpr float kPageWidth = 1080;
constexpr float kSideButtonY = 1230;   // the side buttons' top, in page units
constexpr float kPizzaLanding = 0.3f;  // seconds after the menu opens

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

// Shrinks the review page (a whole page, its sheet from 50 to 1870 down it) into the room between
// the top corner buttons and the version line on the floor, centred across.
void FitBetweenTopButtonsAndFloor(RectTransform* page) {
  constexpr float kTop = 220, kBottom = 1790, kSheetTop = 50, kSheetBottom = 1870;
  const float scale = (kBottom - kTop) / (kSheetBottom - kSheetTop);
  page->SetLocalScale({scale, scale, 1});
  page->SetAnchoredPosition(page->anchoredPosition() +
                            Vector2{kPageWidth * (1 - scale) / 2, -(kTop - kSheetTop * scale)});
}

// BUTTON clicks when pressed and sends the analytics event EVENT.
void Clicks(Button* button, const std::string& event) {
  button->gameObject()->AddComponent<OnClickSound>();
  pop_up_kit::CountTaps(button, event);
}

// An element X right of and Y down from PARENT's top-left, its pivot in its middle.
RectTransform* Centred(const std::string& name, Transform* parent, float x, float y, float w, float h) {
  RectTransform* rt = scene_kit::Element(name, parent, x, y, w, h);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2{w / 2, -h / 2});
  return rt;
}

// The pizza drops onto the play screen as the menu opens: it lands with a soft thud.
void AnimatePizzaDrop(GameObject* pizza) {
  AnimationClip drop("drop");
  drop.Scale("", {{0, {0, 0, 1}},
                  {kPizzaLanding - 0.15f, {0, 0, 1}, Interpolation::Smooth},
                  {kPizzaLanding, {1.12f, 1.12f, 1}, Interpolation::Smooth},
                  {kPizzaLanding + 0.1f, {0.96f, 0.96f, 1}, Interpolation::Smooth},
                  {kPizzaLanding + 0.2f, {1, 1, 1}}});
  auto* animator = pizza->AddComponent<Animator>();
  AnimationClip rest("rest");  // the drop's last pose, exactly
  rest.Scale("", {{0, {1, 1, 1}}});
  animator->AddState("Drop", drop);
  animator->AddState("Idle", rest);
  animator->AddTransition("Drop", "Idle").ExitTime(1);
  pizza->AddComponent<AnimationSound>();
  pizza->AddComponent<AnimatorStates>()->Attach<SoundEvent>("Drop", "doughFall", kPizzaLanding / drop.length());
}

// Two puffs of flour blown out from under the landing pizza; gone once they have faded.
void AnimateFlourPuffs(GameObject* puffs) {
  AnimationClip puff("puff");
  const Color clear{1, 1, 1, 0};
  for (const char* side : {"Left", "Right"}) {
    puff.Tint(side, {{0, clear}, {kPizzaLanding, clear}, {kPizzaLanding + 0.05f, Color::white()}, {0.9f, clear}});
    puff.Scale(side, {{0, {0.5f, 0.5f, 1}}, {kPizzaLanding, {0.5f, 0.5f, 1}}, {0.9f, {1.3f, 1.3f, 1}}});
  }
  auto* animator = puffs->AddComponent<Animator>();
  animator->AddState("Puff", puff);
  animator->AddState("Done");
  animator->AddTransition("Puff", "Done").ExitTime(1);
  puffs->AddComponent<AnimatorStates>()->Attach<DisableOnExit>("Puff");
}

void BuildPlayScreen(Transform* screen) {
  scene_kit::Brand(screen, 300, 500);
  RectTransform* puffs = scene_kit::Element("Flour puffs", screen, 240, 1300, 600, 200);
  // Centred on the pizza's lower corners.
  for (const auto& [side, x] : {std::pair{"Left", 110.0f}, std::pair{"Right", 490.0f}})
    InParent(scene_kit::Picture(side, puffs, "flour_puff", 0, 0, 160, 160), x, 100)
        ->rectTransform()
        ->SetPivot({0.5f, 0.5f});
  AnimateFlourPuffs(puffs->gameObject());
  // A finished pizza under the name: base 600 px wide drawn 400 wide, so art px × 2/3.
  RectTransform* pizza = Centred("Menu pizza", screen, 340, 1060, 400, 400);
  InParent(scene_kit::Picture("Pizza", pizza, "pizza_base", 0, 0, 400, 400), 0, 0);
  for (const auto& [name, art] : {std::pair{"Sauce", "sauce_layer"}, std::pair{"Cheese", "cheese_layer"}})
    InParent(scene_kit::Picture(name, pizza, art, 0, 0, 346.7f, 346.7f), 26.7f, 26.7f);
  const struct {
    const char* art;
    float x, y;
  } toppings[] = {{"peperoni", 430, 1130}, {"peperoni", 580, 1160}, {"mushroom", 480, 1250}, {"olives", 610, 1280},
                  {"peperoni", 420, 1300}, {"olives", 520, 1150},   {"mushroom", 600, 1360}, {"peperoni", 500, 1360}};
  for (const auto& t : toppings) {
    InParent(scene_kit::Picture("Topping", pizza, "topping_" + std::string(t.art), 0, 0, 66, 66), t.x - 348, t.y - 1088)
        ->preserveAspect = true;
  }
  AnimatePizzaDrop(pizza->gameObject());
}

// The shop's tips: three cards, each an icon and one line, and the kitchen's picture of the day.
void BuildTipsScreen(Transform* screen, const OutsideLinks& links) {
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
        InParent(scene_kit::Text("Line", card->transform(), "", 0, 0, 580, 190, 42, HorizontalAlign::Left), 250, 25);
    line->block.style.color = scene_kit::kInk;
    line->block.minSize = 30;
    scene_kit::Localize(line->gameObject(), tip.key);
    y += 280;
  }
  // Under the tips, the kitchen's picture of the day from the web, drawn over until it comes.
  // Narrower than the cards, clear of the side button that crosses to the left edge beside it.
  Image* frame = scene_kit::Picture("Picture frame", screen, "menu/picture_frame", 180, y + 20, 720, 288);
  Image* picture =
      InParent(scene_kit::Picture("Picture", frame->transform(), "menu/picture_placeholder", 0, 0, 672, 240), 24, 18);
  picture->preserveAspect = true;
  auto* loader = picture->gameObject()->AddComponent<LoadImage>();
  loader->targetImage = picture;
  loader->address = links.menuPicture;
}

// A round button with ICON on its face, calling ACTION; it clicks and counts its taps as EVENT.
Button* IconButton(const std::string& name, Transform* parent, const std::string& icon, float x, float y,
                   const std::string& event, std::function<void()> action) {
  Button* button = scene_kit::LabelledButton(name, parent, "button_round", x, y, 150, 150);
  InParent(scene_kit::Picture("Icon", button->transform(), icon, 0, 0, 100, 100), 25, 20);
  scene_kit::PinTo(RectTransform::Of(button->transform()), scene_kit::Edge::Top);
  Clicks(button, event);
  button->onClick.Subscribe(button, std::move(action));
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
  FitBetweenTopButtonsAndFloor(
      RectTransform::Of(pizza_advisor_builder::BuildPizzaAdvisor(menu->_leftScreenContent.get())->transform()));
  BuildPlayScreen(menu->_midScreenContent.get());
  BuildTipsScreen(menu->_rightScreenContent.get(), OutsideLinks::Load());

  Button* play =
      scene_kit::LabelledButton("Play", menu->_midScreenContent.get(), "button_pill", 280, 1520, 520, 180, " ", 84);
  RichText* playLabel = play->transform()->GetChild(0)->GetComponent<RichText>();
  playLabel->block.style.bold = true;
  scene_kit::Localize(playLabel->gameObject(), "play");
  menu->_playButton = RectTransform::Of(play->transform());
  // Its pivot in the middle, so it grows in from its centre.
  menu->_playButton->SetPivot({0.5f, 0.5f});
  menu->_playButton->SetAnchoredPosition(menu->_playButton->anchoredPosition() + Vector2{260, -90});
  Clicks(play, "menu_play");
  play->onClick.Subscribe(play, [] {
    if (auto* m = Vorozedo::MenuManager::Instance()) m->Play();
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
  // Read once, the notice goes away at a tap.
  notice->raycastTarget = true;
  auto* dismiss = notice->gameObject()->AddComponent<MenuToggleable>();
  notice->gameObject()->AddComponent<Button>()->onClick.Subscribe(dismiss, &MenuToggleable::ToggleShown);
  Clicks(cross_promo_button_builder::BuildRemoteButton(menu->_midScreenContent.get(), {850, 1510, 190})
             ->GetComponent<Button>(),
         "menu_cross_promo");

  // The pop-ups the menu opens, over everything but the privacy notice and the fade.
  menu->_optionsPopup = options_builder::BuildOptionsPopUp(page);
  menu->_popUpRate = rate_builder::BuildRatePopUp(page);
  Ref<PopUpRate> rate = menu->_popUpRate;
  Ref<OptionsPopUp> options = menu->_optionsPopup;
  menu->_rateButton = RectTransform::Of(IconButton("Rate button", main, "icon_star", 40, 60, "menu_rate", [rate] {
                                          if (rate) rate->RateShow(true);
                                        })->transform());
  IconButton("Options button", main, "menu/icon_gear", 890, 60, "menu_options", [options] {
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
