#include "app/scenes/store_builder.h"

#include <algorithm>
#include <tuple>

#include "app/scenes/scene_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/economy/skin_manager.h"
#include "game/economy/store_button_kinds.h"
#include "game/economy/store_data.h"
#include "shell/set_text.h"

using namespace engine;
using Vorozedo::StoreButton;
using Vorozedo::StoreManager;
using Entry = StoreManager::ButtonEntry;

namespace store_builder {

namespace {

constexpr int kStoreCanvasOrder = 105;  // over the shop front, under the play-again button
constexpr float kCardW = 880, kCardH = 270, kCardGap = 28;
constexpr int kCardsPerPage = 4;
constexpr float kPictureSide = 180;  // the picture well's
constexpr float kPageWidth = 1080;   // a whole screen, so that the neighbour pages stay out of sight
// The list's area on the page.
constexpr float kListX = 100, kListY = 452, kListW = 880, kListH = kCardsPerPage * kCardH + 3 * kCardGap;

// Puts RT's top-left corner X right of and Y down from its parent's top-left corner.
RectTransform* AtTopLeft(RectTransform* rt, float x, float y) {
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({x, -y});
  return rt;
}
RectTransform* Rect(Component* c) { return static_cast<RectTransform*>(c->transform()); }

Image* CardPicture(const std::string& name, Transform* card, const std::string& art, float x, float y, float w,
                   float h) {
  Image* image = scene_kit::Picture(name, card, art, 0, 0, w, h);
  AtTopLeft(image->rectTransform(), x, y);
  return image;
}
RichText* CardText(const std::string& name, Transform* card, float x, float y, float w, float h, float size,
                   HorizontalAlign align = HorizontalAlign::Left) {
  RichText* text = scene_kit::Text(name, card, "", 0, 0, w, h, size, align);
  AtTopLeft(text->rectTransform(), x, y);
  return text;
}
Texts::SetText* Localized(RichText* text) {
  auto* set = text->gameObject()->AddComponent<Texts::SetText>();
  set->textProUGUIComponent = text;
  return set;
}

// Whether the scene has what ENTRY sells: a button for a skin or a look that does not exist would
// take the price and grant nothing.
bool Sells(const Entry& entry, Vorozedo::DecorationManager* decorations) {
  std::string missing;
  if (entry.kind == Entry::Kind::Skin) {
    const Vorozedo::SkinManager* skins = Vorozedo::SkinManager::Instance();
    if (!skins || !skins->GetSkinWithIdx(entry.skin)) missing = "skin " + std::to_string(entry.skin);
  } else if (entry.kind == Entry::Kind::Decoration) {
    const Vorozedo::DecorationItemData* place = decorations ? decorations->Find(entry.decoration) : nullptr;
    if (!place || entry.look >= static_cast<int>(place->ItemSkins.size()))
      missing = std::string("look ") + std::to_string(entry.look) + " of " + Vorozedo::DecorationName(entry.decoration);
  }
  if (missing.empty()) return true;
  Log::Error(std::string(store_data::kFile) + ": a button sells " + missing + ", which does not exist; it is left out");
  return false;
}

// The button component of a card for ENTRY, with what it sells.
StoreButton* AddKind(GameObject* card, const Entry& entry, Vorozedo::DecorationManager* decorations) {
  switch (entry.kind) {
    case Entry::Kind::Ingredient: {
      auto* b = card->AddComponent<Vorozedo::IngredientButton>();
      b->_ingredientType = entry.ingredient;
      b->_purchaseValues = entry.values.front();
      return b;
    }
    case Entry::Kind::Skin: {
      auto* b = card->AddComponent<Vorozedo::SkinButton>();
      b->_skin = entry.skin;
      b->_purchaseValues = entry.values.front();
      return b;
    }
    case Entry::Kind::Decoration: {
      auto* b = card->AddComponent<Vorozedo::DecorationButton>();
      b->_decorationItemData = decorations ? decorations->Find(entry.decoration) : nullptr;
      b->_itemSkinIdx = entry.look;
      b->_purchaseValues = entry.values.front();
      return b;
    }
    case Entry::Kind::Upgrade: {
      auto* b = card->AddComponent<Vorozedo::UpgradeButton>();
      b->_upgradeType = entry.upgrade;
      b->_purchaseValues = entry.values;
      return b;
    }
  }
  return nullptr;
}

// One item's card at INDEX of its list: page INDEX / 4, row INDEX % 4.
StoreButton* BuildCard(Transform* strip, size_t index, const Entry& entry, Vorozedo::DecorationManager* decorations,
                       StoreManager* store) {
  const float x = static_cast<float>(index / kCardsPerPage) * kPageWidth;
  const float y = static_cast<float>(index % kCardsPerPage) * (kCardH + kCardGap);
  Image* face = CardPicture("Store card", strip, "store/card", x, y, kCardW, kCardH);
  Transform* card = face->transform();
  GameObject* go = face->gameObject();
  go->SetActive(false);
  StoreButton* button = AddKind(go, entry, decorations);

  button->_icon = CardPicture("Picture", card, "store/card", 40, 40, 174, 180);
  button->_icon->preserveAspect = true;
  RichText* name = CardText("Name", card, 250, 26, 600, 64, 46);
  name->block.style.bold = true;
  button->_nameText = Localized(name);
  button->_descriptionText = Localized(CardText("Description", card, 250, 92, 600, 72, 30));

  Button* buy = scene_kit::LabelledButton("Buy", card, "button_pill", 0, 0, 300, 96);
  AtTopLeft(Rect(buy), 556, 160);
  buy->onClick.Subscribe(button, [button] { button->Interact(); });
  button->_buyButton = static_cast<Image*>(buy->gameObject()->GetComponent<Image>());
  button->_canBuySprite = scene_kit::Art("button_pill");
  button->_cantBuySprite = scene_kit::Art("store/buy_cant");
  const bool hearts = entry.values.front()._currencyType == Vorozedo::CurrencyType::HEARTS;
  CardPicture("Currency", buy->transform(), hearts ? "icon_heart" : "icon_coin", 22, 14, 64, 64)->preserveAspect = true;
  RichText* price = CardText("Price", buy->transform(), 96, 16, 180, 60, 46, HorizontalAlign::Center);
  price->block.style.color = Color::white();
  price->block.outlineWidth = 3;
  price->block.style.bold = true;
  button->_priceText = price;

  Image* done = CardPicture("Completed", card, "icon_ok", 650, 150, 110, 110);
  done->preserveAspect = true;
  done->gameObject()->SetActive(false);
  button->_completedButton = done->gameObject();

  if (auto* multi = dynamic_cast<Vorozedo::StoreButtonMultiPurchase*>(button)) {
    CardPicture("Level star", card, "icon_star", 250, 180, 60, 60)->preserveAspect = true;
    multi->_levelText = CardText("Level", card, 320, 178, 200, 64, 44);
  }
  if (auto* skin = dynamic_cast<Vorozedo::SkinButton*>(button)) {
    Image* worn = CardPicture("Worn", card, "store/worn", 780, -14, 104, 104);
    worn->gameObject()->SetActive(false);
    skin->_selectedObject = worn->gameObject();
    // A bought skin is worn with a tap anywhere on its card.
    face->raycastTarget = true;
    go->AddComponent<Button>()->onClick.Subscribe(skin, [skin] { skin->Interact(); });
  }
  button->SetStore(store);
  go->SetActive(true);
  return button;
}

// A tab's list: the paged strip of its cards inside a group that shows or hides it whole.
std::vector<Ref<StoreButton>> BuildList(Transform* page, const char* name, const std::vector<Entry>& entries,
                                        Vorozedo::DecorationManager* decorations, StoreManager* store,
                                        Ref<CanvasGroup>& group, Ref<SnapScrollView>& scroll) {
  RectTransform* area = scene_kit::Element(name, page, kListX, kListY, kListW, kListH);
  Image* touch = area->gameObject()->AddComponent<Image>();
  touch->color = Color{1, 1, 1, 0};  // takes the drags that turn the pages
  group = area->gameObject()->AddComponent<CanvasGroup>();
  auto* strip = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Strip", area)->transform());
  AtTopLeft(strip, 0, 0);
  strip->SetSizeDelta({kListW, kListH});
  std::vector<Ref<StoreButton>> buttons;
  for (const Entry& entry : entries)
    if (Sells(entry, decorations)) buttons.emplace_back(BuildCard(strip, buttons.size(), entry, decorations, store));
  scroll = area->gameObject()->AddComponent<SnapScrollView>();
  scroll->content = strip;
  scroll->panelWidth = kPageWidth;
  scroll->panelCount = std::max(1, static_cast<int>((buttons.size() + kCardsPerPage - 1) / kCardsPerPage));
  return buttons;
}

void MakeSpritesReady(StoreManager::Settings& settings) {
  for (auto* list : {&settings.ingredientButtons, &settings.upgradeButtons})
    for (Entry& entry : *list)
      for (StoreButton::PurchaseValues& v : entry.values)
        if (!v._pictureName.empty()) {
          v._descriptiveImage = scene_kit::Art(v._pictureName);
          // Small world pictures are drawn crisp at the card's size, not enlarged from their own.
          const Vector2 size = v._descriptiveImage.PixelSize();
          const float scale = kPictureSide / std::max(size.x, size.y);
          if (scale > 1) v._descriptiveImage.pixelSize = size * scale;
        }
}

// A balance on the top edge: its picture and its number.
RichText* Balance(Transform* page, const char* name, const char* art, float x) {
  Image* icon = scene_kit::Picture(std::string(name) + " icon", page, art, x, 40, 110, 110);
  icon->preserveAspect = true;
  scene_kit::PinTo(icon->rectTransform(), scene_kit::Edge::Top);
  RichText* text = scene_kit::Text(name, page, "", x + 124, 58, 300, 80, 60, HorizontalAlign::Left);
  text->block.style.bold = true;
  scene_kit::PinTo(text->rectTransform(), scene_kit::Edge::Top);
  return text;
}

}  // namespace

void BuildStore(StoreManager* store, Vorozedo::DecorationManager* decorations) {
  store->settings = store_data::Read();
  MakeSpritesReady(store->settings);

  auto* canvas = GameObject::CreateWith<RectTransform>("Store canvas")->AddComponent<Canvas>();
  canvas->sortingOrder = kStoreCanvasOrder;
  RectTransform* panel = scene_kit::FullScreen("Store", canvas->transform());
  GameObject* go = panel->gameObject();
  store->_panel = panel;
  store->_group = go->AddComponent<CanvasGroup>();
  Image* backdrop = scene_kit::FullScreen("Backdrop", panel)->gameObject()->AddComponent<Image>();
  backdrop->sprite = scene_kit::Art("store/backdrop");  // also keeps taps from the scene below

  store->_moneyText = Balance(panel, "Money", "icon_coin", 70);
  store->_heartsText = Balance(panel, "Hearts", "icon_heart", 600);
  RichText* title = scene_kit::Text("Title", panel, "", 0, 196, 1080, 96, 76);
  title->block.style.bold = true;
  scene_kit::Localize(title->gameObject(), "storeTitle");

  // The tabs, then the sheet in front of the one behind, then the lists on the sheet.
  struct TabButton {
    const char* name;
    const char* key;
    float x;
    void (StoreManager::*go)();
  };
  for (const TabButton& t : {TabButton{"Items tab", "storeTabItems", 80, &StoreManager::GoToIngredients},
                             TabButton{"Upgrades tab", "storeTabUpgrades", 560, &StoreManager::GoToUpgrades}}) {
    Button* tab = scene_kit::LabelledButton(t.name, panel, "store/tab", t.x, 312, 440, 130);
    tab->onClick.Subscribe(store, [store, fn = t.go] { (store->*fn)(); });
    RichText* label = scene_kit::Text("Label", tab->transform(), "", 0, 0, 440, 110, 50);
    AtTopLeft(label->rectTransform(), 0, 14);
    scene_kit::Localize(label->gameObject(), t.key);
    const bool items = t.go == &StoreManager::GoToIngredients;
    (items ? store->_ingredients : store->_upgrades) = static_cast<Image*>(tab->gameObject()->GetComponent<Image>());
    (items ? store->_ingredientsText : store->_upgradesText) = label;
    // The tab's own tint comes from the store, not from pressing.
    tab->colors.pressed = tab->colors.highlighted = Color::white();
  }
  scene_kit::Picture("Sheet", panel, "store/list_panel", 60, 432, 960, 1230);
  store->_ingredientButtons = BuildList(panel, "Items", store->settings.ingredientButtons, decorations, store,
                                        store->_ingredientsRect, store->_ingredientsScroll);
  store->_upgradeButtons = BuildList(panel, "Upgrades", store->settings.upgradeButtons, decorations, store,
                                     store->_upgradesRect, store->_upgradesScroll);

  store->_previousPageButton = scene_kit::LabelledButton("Previous page", panel, "button_round", 80, 1712, 150, 150);
  store->_nextPageButton = scene_kit::LabelledButton("Next page", panel, "button_round", 850, 1712, 150, 150);
  for (auto [button, art, step] : {std::tuple{store->_previousPageButton.get(), "icon_arrow_left", -1},
                                   std::tuple{store->_nextPageButton.get(), "icon_arrow_right", 1}}) {
    scene_kit::PinTo(Rect(button), scene_kit::Edge::Bottom);
    CardPicture("Arrow", button->transform(), art, 30, 26, 90, 90)->preserveAspect = true;
    button->onClick.Subscribe(store, [store, by = step] { store->TurnPage(by); });
  }
  store->_nextButton = scene_kit::LabelledButton("Continue", panel, "button_pill", 290, 1700, 500, 174);
  scene_kit::PinTo(Rect(store->_nextButton), scene_kit::Edge::Bottom);
  RichText* next = scene_kit::Label(store->_nextButton->transform(), "", 60);
  next->block.style.bold = true;
  scene_kit::Localize(next->gameObject(), "storeContinue");
  store->_nextButton->onClick.Subscribe(store, &StoreManager::Continue);

  // Out of sight until the day is over.
  panel->SetAnchoredPosition({0, StoreManager::kOutY});
  go->SetActive(false);
}

}  // namespace store_builder
