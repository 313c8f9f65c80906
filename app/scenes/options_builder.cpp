/*
 * Builds the options pop-up on a framed panel: sound and music switches, the language band, and
 * buttons for rating, more games and the social pages. The switches work through their own toggles
 * and saved keys, while the link buttons all call one options manager on the pop-up's root. The
 * root is switched on last, when its parts are wired.
 */
#include "app/scenes/options_builder.h"

#include <string>
#include <utility>

#include "app/scenes/language_selector_builder.h"
#include "app/scenes/pop_up_kit.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "shell/binari_toggle.h"
#include "shell/rate_conditional.h"
#include "shell/rate_nativo.h"

using namespace engine;
using pop_up_kit::InPanel;

namespace options_builder {

namespace {

constexpr Vector2 kPanelSize{960, 1500};  // popups/options_panel.svg
constexpr float kSwitchSize = 200;
constexpr float kCaptionSize = 44;
// 480 - 110 = 370, which leaves each arrow's middle 110 inside the panel's edge.
constexpr float kArrowX = kPanelSize.x / 2 - 110;  // the language arrows, from the panel's middle

// A round switch with its icon, the crossed-out mark over it and its name under it.
void BuildSwitch(Transform* panel, const std::string& textKey, const std::string& prefsKey, const std::string& icon,
                 float x) {
  // The audio manager clicks as it switches sound or music (the click is heard once sound is on).
  Button* button = pop_up_kit::RoundButton("Options " + textKey, panel, "popups/" + icon, x, 230, kSwitchSize, false);
  auto* toggle = button->gameObject()->AddComponent<BinariToggle>();
  toggle->_propertyName = prefsKey;
  // The round face and the icon, taken as the button's first child. The crossed-out mark is added
  // after this, so it comes later among the children and is not in this list.
  toggle->_imgs = {button->GetComponent<Image>(),
                   button->transform()->GetChild(0)->gameObject()->GetComponent<Image>()};
  Image* off =
      scene_kit::Picture("Options " + textKey + " off", button->transform(), "popups/icon_off", 0, 0, 150, 150);
  // Moves the mark from the top-left placing it was made with to the button's middle, so the 150
  // mark sits centred on the 200 switch.
  RectTransform* offRect = off->rectTransform();
  offRect->SetAnchorMin({0.5f, 0.5f});
  offRect->SetAnchorMax({0.5f, 0.5f});
  offRect->SetPivot({0.5f, 0.5f});
  offRect->SetAnchoredPosition({0, 0});
  // The mark lies over the button, so it must let taps through or it would catch them itself.
  off->raycastTarget = false;
  toggle->_imgIcon = offRect;
  button->onClick.Subscribe(toggle, &BinariToggle::Toggle);
  // The name is 100 wider than the switch and starts 50 to its left, which keeps the two centred
  // on each other.
  pop_up_kit::Caption("Options " + textKey + " name", panel, textKey, x - 50, 440, kSwitchSize + 100, 70, kCaptionSize);
}

// The language band, measured from the panel's top like the rest (the band's builder measures
// from the top of a page-sized parent).
void BuildLanguageRow(Transform* panel) {
  pop_up_kit::Caption("Options language name", panel, "language", 60, 520, kPanelSize.x - 120, 60, kCaptionSize);
  // The holder is as wide as a page, 1080, on a panel of 960, so it starts at (960 - 1080) / 2 =
  // -60 and their middles agree. Its top is the panel's top, so the band's 580 counts from there.
  RectTransform* holder = InPanel("Options language holder", panel, (kPanelSize.x - 1080) / 2, 0, 1080, 1920);
  Transform* band = language_selector_builder::BuildLanguageSelector(holder, 580, 170)->transform();
  // Its arrows, set for a page's width, come in to sit inside the panel's frame.
  for (const auto& [arrow, side] : {std::pair{"Earlier", -1.0f}, std::pair{"Later", 1.0f}}) {
    // The arrows are found by name in the band; one that isn't found is left out of the move.
    if (auto* rt = static_cast<RectTransform*>(band->Find(arrow))) rt->SetAnchoredPosition({side * kArrowX, 0});
  }
}

void BuildLinks(Transform* panel, OptionsManager* buttons) {
  Button* rate = pop_up_kit::PillButton("Options rate", panel, false, 180, 780, 600, "rate");
  pop_up_kit::CountTaps(rate, "options_rate");
  rate->onClick.Subscribe(buttons, &OptionsManager::Rate);
  rate->gameObject()->AddComponent<RateConditional>();
  Button* more = pop_up_kit::PillButton("Options more games", panel, false, 180, 950, 600, "moreGames");
  pop_up_kit::CountTaps(more, "options_more_games");
  more->onClick.Subscribe(buttons, &OptionsManager::MoreGameGeneric);
  pop_up_kit::Caption("Options follow us", panel, "followUs", 60, 1120, kPanelSize.x - 120, 60, kCaptionSize);
  const char* icons[] = {"icon_social_video", "icon_social_photos", "icon_social_friends", "icon_social_news"};
  for (int i = 0; i < 4; ++i) {
    // The four centres fall at 225, 395, 565 and 735, even about the panel's middle at 480; taking
    // off half of 130 gives each button's left edge.
    const float centre = kPanelSize.x / 2 + (static_cast<float>(i) - 1.5f) * 170;
    Button* social = pop_up_kit::RoundButton("Options social " + std::to_string(i + 1), panel,
                                             std::string("popups/") + icons[i], centre - 65, 1185, 130);
    // The analytics count pages from 1, while SocialMedia takes the index from 0, in the order of
    // the icons above.
    pop_up_kit::CountTaps(social, "options_social", {{"page", std::to_string(i + 1)}});
    social->onClick.Subscribe(buttons, [buttons, i] { buttons->SocialMedia(i); });
  }
}

}  // namespace

OptionsPopUp* BuildOptionsPopUp(Transform* canvas) {
  pop_up_kit::Frame f = pop_up_kit::NewFrame("Options", canvas, "options_panel", kPanelSize);
  auto* popUp = f.root->gameObject()->AddComponent<OptionsPopUp>();
  popUp->_optionsGroup = f.group;
  popUp->_optionsPanel = f.panel;
  popUp->_bg = f.cover;
  auto* buttons = f.root->gameObject()->AddComponent<OptionsManager>();
  buttons->links = OutsideLinks::Load();
  // Added only when there is no instance yet, so an existing one keeps the links it has. A new one
  // gets the same links as the options manager.
  if (!RateNativo::Instance()) f.root->gameObject()->AddComponent<RateNativo>()->links = buttons->links;

  pop_up_kit::Title(f.panel, kPanelSize.x, "options");
  // The close button calls the same method that the menu's options button uses to open the pop-up,
  // so ShowOptions has to work both ways.
  pop_up_kit::CloseButton(f.panel, kPanelSize.x)->onClick.Subscribe(popUp, &OptionsPopUp::ShowOptions);
  BuildSwitch(f.panel, "sound", "Sound", "icon_sound", 180);
  // 960 - 180 - 200 = 580, so the music switch stands as far from the right edge as the sound
  // switch does from the left.
  BuildSwitch(f.panel, "music", "Music", "icon_music", kPanelSize.x - 180 - kSwitchSize);
  BuildLanguageRow(f.panel);
  BuildLinks(f.panel, buttons);
  f.root->gameObject()->SetActive(true);
  return popUp;
}

}  // namespace options_builder
