#include "app/scenes/level_panel_builder.h"

#include <string>

#include "app/scenes/pop_review_builder.h"
#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "game/economy/level_up_gift.h"
#include "game/economy/leveling_data.h"
#include "game/economy/xp_bar_flame.h"

using namespace engine;

namespace level_panel_builder {

namespace {

constexpr int kCanvasOrder = 110;  // over the shop front
// The panel's parts, from its middle (level_panel.svg is 900 x 340, its paper y 56-308).
constexpr Vector2 kPanelSize{900, 340};
constexpr Vector2 kBadgeAt{-310, -10}, kBadgeSize{190, 190};
constexpr Vector2 kBarAt{100, -50}, kBarSize{580, 70};
constexpr Vector2 kTitleAt{100, 50}, kTitleSize{580, 80};
constexpr Vector2 kFlameSize{80, 106};
// The gift, from the screen's middle, and its parts from the gift's middle.
constexpr Vector2 kGiftCentre{0, -120};
constexpr Vector2 kGlowSize{820, 820};
constexpr Vector2 kBoxSize{360, 300}, kLidAt{0, 215}, kLidSize{400, 170};
constexpr Vector2 kPolaroidSize{420, 500}, kPhotoAt{0, 40}, kPhotoSize{340, 340};
constexpr Vector2 kCaptionAt{0, -195}, kCaptionSize{400, 90};
constexpr float kHeadingY = 390, kHintY = -215;

// A child of PARENT, SIZE across, its middle AT from the parent's middle.
RectTransform* Centred(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Image* CentredPicture(const std::string& name, Transform* parent, const std::string& art, Vector2 at, Vector2 size) {
  auto* image = Centred(name, parent, at, size)->gameObject()->AddComponent<Image>();
  image->sprite = scene_kit::Art(art);
  image->raycastTarget = false;
  return image;
}

RichText* CentredText(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float textSize) {
  auto* text = Centred(name, parent, at, size)->gameObject()->AddComponent<RichText>();
  text->raycastTarget = false;
  text->block.style.size = textSize;
  text->block.style.color = scene_kit::kInk;
  text->block.vertical = VerticalAlign::Middle;
  return text;
}

// A white outlined line of the text table's KEY.
RichText* Heading(const std::string& name, Transform* parent, const std::string& key, Vector2 at, Vector2 size,
                  float textSize) {
  RichText* text = CentredText(name, parent, at, size, textSize);
  text->block.style.color = Color::white();
  text->block.outlineWidth = textSize / 14;
  scene_kit::Localize(text->gameObject(), key);
  return text;
}

void BuildPanel(Vorozedo::LevelingManager& leveling, Transform* stage) {
  RectTransform* panel = Centred("Level panel", stage, {0, kOutScreenY}, kPanelSize);
  panel->gameObject()->SetActive(false);
  panel->gameObject()->AddComponent<Image>()->sprite = scene_kit::Art("levels/level_panel");
  panel->GetComponent<Image>()->raycastTarget = false;

  RichText* title = CentredText("Level title", panel, kTitleAt, kTitleSize, 52);
  title->block.style.bold = true;
  scene_kit::Localize(title->gameObject(), "level");
  title->block.style.color = scene_kit::kCocoa;

  CentredPicture("Level badge", panel, "levels/level_badge", kBadgeAt, kBadgeSize);
  RichText* level = CentredText("Level number", panel, kBadgeAt, {110, 100}, 70);
  level->block.style.bold = true;

  CentredPicture("XP track", panel, "levels/xp_bar_back", kBarAt, kBarSize);
  Image* bar = CentredPicture("XP bar", panel, "levels/xp_bar_fill", kBarAt, kBarSize);
  bar->type = Image::Type::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillOrigin = FillOrigin::Left;
  bar->SetFillAmount(0);
  Image* shine = CentredPicture("XP shine", bar->transform(), "levels/xp_bar_shine", {0, 0}, kBarSize);
  shine->color.a = 0;
  Image* flameImage =
      CentredPicture("XP flame", bar->transform(), "levels/xp_flame", {-kBarSize.x / 2, 20}, kFlameSize);
  flameImage->color.a = 0;
  auto* flame = flameImage->gameObject()->AddComponent<Vorozedo::XPBarFlame>();
  flame->_XPBarMask = bar;

  leveling._rectTransform = panel;
  leveling._inScreenY = kInScreenY;
  leveling._outScreenY = kOutScreenY;
  leveling._levelText = level;
  leveling._xpProgressBarMask = bar;
  leveling._xpBarShineImage = shine;
  leveling._xpBarFlameImage = flameImage;
  leveling._xpBarFlame = flame;
}

void BuildGift(Vorozedo::LevelingManager& leveling, Transform* stage, const Vorozedo::LevelUpGift::Settings& settings) {
  Image* glow = CentredPicture("Gift glow", stage, "levels/gift_glow", kGiftCentre, kGlowSize);
  glow->color.a = 0;

  RectTransform* root = Centred("Level-up gift", stage, kGiftCentre, {kPolaroidSize.x, kPolaroidSize.y});
  root->gameObject()->SetActive(false);
  auto* group = root->gameObject()->AddComponent<CanvasGroup>();
  Heading("Level up", root, "levelUp", {0, kHeadingY}, {900, 110}, 76);

  // The reward card, grown out of the box when it opens.
  RectTransform* card = Centred("Reward card", root, {0, 0}, kPolaroidSize);
  Image* frame = CentredPicture("Polaroid", card, "levels/gift_polaroid", {0, 0}, kPolaroidSize);
  Image* picture = CentredPicture("Reward picture", card, "levels/gift_money", kPhotoAt, kPhotoSize);
  picture->preserveAspect = true;
  Image* character = CentredPicture("Reward character", card, "levels/gift_photo", kPhotoAt, kPhotoSize);
  character->preserveAspect = true;
  // White with an outline: it reads on the polaroid and, for money, over the shop front.
  RichText* caption = CentredText("Reward caption", card, kCaptionAt, kCaptionSize, 48);
  caption->block.style.color = Color::white();
  caption->block.style.bold = true;
  caption->block.outlineWidth = 48.0f / 14;
  caption->block.minSize = 24;

  // The closed box, on top: a tap on it opens the gift.
  RectTransform* box = Centred("Gift box", root, {0, -20}, kBoxSize);
  Image* body = CentredPicture("Gift body", box, "levels/gift_box", {0, 0}, kBoxSize);
  body->raycastTarget = true;
  Image* lid = CentredPicture("Gift lid", box, "levels/gift_lid", kLidAt, kLidSize);
  Heading("Tap to open", box, "tapToOpen", {0, kHintY}, {700, 80}, 48);

  auto* gift = root->gameObject()->AddComponent<Vorozedo::LevelUpGift>();
  gift->settings = settings;
  gift->_rewardImage = picture;
  gift->_characterImage = character;
  gift->_rewardText = caption;
  gift->_polaroidFrame = frame->gameObject();
  gift->_polaroidSprite = scene_kit::Art("levels/gift_photo");
  gift->_moneySprite = scene_kit::Art("levels/gift_money");
  gift->_levelingManager = &leveling;
  gift->_xpBarCircleBackground = glow;
  gift->_canvasGroup = group;
  gift->_giftParent = root;
  gift->_startPosition = Vector2{kBadgeAt.x, kInScreenY + kBadgeAt.y};
  gift->_centerPosition = kGiftCentre;
  gift->_box = box;
  gift->_lid = static_cast<RectTransform*>(lid->transform());
  gift->_rewardCard = card;
  body->gameObject()->AddComponent<Button>()->onClick.Subscribe(gift, [gift] { gift->TryOpen(); });
  leveling._levelUpGift = gift;
}

}  // namespace

void BuildLevelPanel(Vorozedo::LevelingManager& leveling, Vorozedo::PopReviewsSpawner& spawner) {
  const leveling_data::Leveling data = leveling_data::Read();
  leveling.settings = data.levels;
  leveling.reviewsSpawner = &spawner;

  auto* canvas = GameObject::CreateWith<RectTransform>("Level canvas")->AddComponent<Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  RectTransform* stage = scene_kit::FullScreen("Level stage", canvas->transform());
  BuildPanel(leveling, stage);
  BuildGift(leveling, stage, data.gift);
  pop_review_builder::SetUpSpawner(spawner, stage, &leveling);
}

}  // namespace level_panel_builder
