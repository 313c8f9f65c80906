#include "app/scenes/day_summary_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/shop_front/door_closing.h"

using namespace engine;

namespace day_summary_builder {

namespace {

constexpr int kSummaryCanvasOrder = 90;  // over the kitchen's interface, under the shop front
// The panel on the 1080 × 1920 page, and how far below the screen it waits.
constexpr float kPanelX = 90, kPanelY = 330, kPanelW = 900, kPanelH = 1100;
constexpr float kOutOfScreen = 2200;
// The figures' lines on the panel: where the first one starts, each line's height, and the
// caption's and the amount's columns.
constexpr float kFirstLineY = 185, kLineH = 90;
constexpr float kLineX = 90, kCaptionW = 480, kAmountX = 570, kAmountW = 240;

// Places RECT inside its parent: X, Y from the parent's top-left, W × H.
RectTransform* Place(RectTransform* rect, float x, float y, float w, float h) {
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({w, h});
  rect->SetAnchoredPosition({x + w / 2, -y - h / 2});
  return rect;
}

RichText* PanelText(const char* name, Transform* parent, float x, float y, float w, float h, float size,
                    HorizontalAlign align, Color color = scene_kit::kInk) {
  RichText* text = scene_kit::Text(name, parent, "", 0, 0, w, h, size, align);
  Place(text->rectTransform(), x, y, w, h);
  text->block.style.color = color;
  text->block.vertical = VerticalAlign::Middle;
  return text;
}

// A localized caption.
void Caption(Transform* parent, const char* key, float x, float y, float w, float h, float size,
             HorizontalAlign align = HorizontalAlign::Left) {
  scene_kit::Localize(PanelText(key, parent, x, y, w, h, size, align)->gameObject(), key);
}

Button* PanelButton(const char* name, Transform* parent, const char* art, float x, float y, float w, float h) {
  Button* button = scene_kit::LabelledButton(name, parent, art, 0, 0, w, h);
  Place(static_cast<RectTransform*>(button->transform()), x, y, w, h);
  return button;
}

}  // namespace

Vorozedo::DayGlosary* BuildDaySummary(const Vorozedo::DayGlosary::Settings& settings, Vorozedo::DoorClosing* door) {
  auto* canvas = GameObject::CreateWith<RectTransform>("Day summary")->AddComponent<Canvas>();
  canvas->sortingOrder = kSummaryCanvasOrder;
  GameObject* root = canvas->gameObject();
  root->SetActive(false);  // wakes once its parts are in
  auto* summary = root->AddComponent<Vorozedo::DayGlosary>();
  summary->settings = settings;
  summary->_doorClosing = door;

  GameObject* content = scene_kit::FullScreen("Content", root->transform())->gameObject();
  summary->_content = content;
  summary->_group = content->AddComponent<CanvasGroup>();
  Transform* c = content->transform();

  auto* bg = scene_kit::FullScreen("Background", c)->gameObject()->AddComponent<Image>();
  bg->color = Color::FromRGB(0x1A0B05);
  bg->color.a = 0;
  summary->_bg = bg;
  GameObject* block = scene_kit::FullScreen("Input blocker", c)->gameObject();
  block->AddComponent<Image>()->color = Color{1, 1, 1, 0};
  block->SetActive(false);
  summary->_spriteBlock = block;

  Image* panel = scene_kit::Picture("Panel", c, "panel", kPanelX, kPanelY, kPanelW, kPanelH);
  RectTransform* p = panel->rectTransform();
  summary->settings.inScreenPosition = p->anchoredPosition().y;
  p->SetAnchoredPosition(p->anchoredPosition() - Vector2{0, kOutOfScreen});
  summary->_panel = p;

  summary->_dayText = PanelText("Day", p, 0, 40, kPanelW, 130, 96, HorizontalAlign::Center, scene_kit::kCocoa);
  summary->_dayText->block.style.bold = true;
  // The figures, one line each: a caption on the left, the amount on the right.
  const auto line = [](Transform* parent, const char* key, const char* name, float y) {
    Caption(parent, key, kLineX, y, kCaptionW, kLineH, 54);
    return PanelText(name, parent, kAmountX, y, kAmountW, kLineH, 62, HorizontalAlign::Right);
  };
  summary->_profitText = line(p, "takings", "Takings", kFirstLineY);
  summary->_expensesText = line(p, "expenses", "Expenses", kFirstLineY + kLineH);
  // The ad bonus line lies in the gap above the money frame, left empty on a day without one.
  RectTransform* adBonus =
      Place(scene_kit::Element("Ad bonus line", p, 0, 0, 0, 0), 0, kFirstLineY + 2 * kLineH, kPanelW, kLineH);
  summary->_adBonusText = line(adBonus, "adBonus", "Ad bonus", 0);
  summary->_adBonusLine = adBonus->gameObject();

  // The net's frame, its caption and the net itself grow together.
  RectTransform* money = Place(scene_kit::Element("Money frame", p, 0, 0, 0, 0), 100, 460, 700, 230);
  Image* frame = scene_kit::Picture("Frame", money, "money/net_frame", 0, 0, 700, 230);
  Place(frame->rectTransform(), 0, 0, 700, 230);
  Caption(money, "earnings", 0, 28, 700, 60, 44, HorizontalAlign::Center);
  summary->_totalMoneyText = PanelText("Net", money, 0, 80, 700, 110, 92, HorizontalAlign::Center);
  summary->_totalMoneyText->block.style.bold = true;
  summary->_moneyFrame = money;

  RectTransform* buttons = Place(scene_kit::Element("Claim buttons", p, 0, 0, 0, 0), 0, 720, kPanelW, 340);
  summary->_claimButtons = buttons;
  Button* rewarded = PanelButton("Bonus button", buttons, "button_pill", 170, 0, 560, 150);
  Caption(rewarded->transform(), "bonus", 120, 0, 420, 60, 38);
  summary->_rewardText =
      PanelText("Bonus", rewarded->transform(), 120, 50, 420, 90, 64, HorizontalAlign::Left, scene_kit::kCream);
  summary->_rewardText->block.outlineWidth = 4;
  Image* play = scene_kit::Picture("Play icon", rewarded->transform(), "icon_play", 0, 0, 96, 96);
  Place(play->rectTransform(), 30, 24, 96, 96);
  rewarded->onClick.Subscribe(summary, &Vorozedo::DayGlosary::RewardedAd);
  summary->_rewardedButton = rewarded;

  Button* next = PanelButton("Continue button", buttons, "button_pill", 200, 175, 500, 150);
  scene_kit::Localize(scene_kit::Label(next->transform(), "", 62)->gameObject(), "continue");
  next->onClick.Subscribe(summary, &Vorozedo::DayGlosary::DisappearAnimation);
  summary->_continueButton = next;

  root->SetActive(true);
  return summary;
}

}  // namespace day_summary_builder
