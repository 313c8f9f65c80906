#include "app/scenes/gallery_scene.h"

#include "app/scenes/scene_kit.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

using namespace engine;

namespace {

using scene_kit::kCocoa;
using scene_kit::kInk;
using scene_kit::Picture;
using scene_kit::Text;
constexpr float kUnit = 100;  // canvas units per world unit: the world lines up with the page

// Keeps the world as wide as the canvas and centred on it, whatever the screen's shape, so
// world art sits where the page's captions expect it.
class PageCamera : public Component {
 public:
  void LateUpdate() override {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    const float halfHeight = Canvas::kReferenceResolution.x / 2 / kUnit / camera->aspect();
    camera->orthographicSize = halfHeight;
  }
};

// A point on the page: X from the left, Y down from the top, in canvas units.
Vector3 World(float x, float y, float z = 0) {
  return {(x - Canvas::kReferenceResolution.x / 2) / kUnit, (Canvas::kReferenceResolution.y / 2 - y) / kUnit, z};
}

void Heading(Transform* parent, const std::string& title, float y) {
  Text(title + " heading", parent, "<b>" + title + "</b>", 80, y, 920, 50, 40, HorizontalAlign::Left);
}

SpriteRenderer* WorldSprite(const std::string& name, const char* art, Vector3 at, float size, const char* layer,
                            int order = 0) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = art;
  sr->sprite.pixelsPerUnit = sr->sprite.PixelSize().x / size;
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

SpriteMask* Mask(const std::string& name, Vector3 at, const char* back, const char* front) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* mask = go->AddComponent<SpriteMask>();
  mask->isCustomRangeActive = true;
  mask->backSortingLayerName = back;
  mask->frontSortingLayerName = front;
  return mask;
}

void BuildMasks(Transform* page) {
  WorldSprite("Masks panel", "art/samples/panel_wide.svg", World(540, 333), 10.2f, "Background")->size = {10.2f, 4.0f};
  Heading(page, "Sprite masks", 158);

  // Sauce on dough, shown only where patches have been rubbed on.
  const Vector3 a = World(205, 325);
  WorldSprite("Dough A", "art/samples/dough.svg", a, 2.5f, "Dough");
  WorldSprite("Sauce A", "art/samples/sauce.svg", a, 2.5f, "Sauce")->maskInteraction =
      SpriteMaskInteraction::VisibleInsideMask;
  SpriteMask* sauce = Mask("Sauce patches", a, "Dough", "Sauce");
  for (int i = 0; i < 9; ++i) {
    const float angle = static_cast<float>(i) * 1.1f, r = 0.1f + 0.09f * static_cast<float>(i);
    sauce->RevealCircle({r * std::cos(angle), r * std::sin(angle)}, 0.42f);
  }

  // Cheese revealed in shapes: star-shaped sprites and a polygon.
  const Vector3 b = World(540, 325);
  WorldSprite("Dough B", "art/samples/dough.svg", b, 2.5f, "Dough");
  WorldSprite("Sauce B", "art/samples/sauce.svg", b, 2.5f, "Sauce");
  WorldSprite("Cheese B", "art/samples/cheese.svg", b, 2.5f, "Cheese")->maskInteraction =
      SpriteMaskInteraction::VisibleInsideMask;
  SpriteMask* cheese = Mask("Cheese shapes", b, "Sauce", "Cheese");
  Sprite star("art/samples/star.svg");
  star.pixelsPerUnit = 256 / 1.1f;
  cheese->RevealSprite(star, {-0.42f, 0.3f}, 12);
  cheese->RevealSprite(star, {0.45f, 0.25f}, -20, {0.8f, 0.8f});
  cheese->RevealPolygon({{-0.7f, -0.2f}, {0.1f, -0.35f}, {0.5f, -0.75f}, {-0.3f, -0.9f}});

  // A pepperoni slice with bites out of it: drawn only outside the mask.
  const Vector3 c = World(875, 325);
  WorldSprite("Pepperoni C", "art/samples/pepperoni.svg", c, 2.2f, "Toppings")->maskInteraction =
      SpriteMaskInteraction::VisibleOutsideMask;
  SpriteMask* bites = Mask("Bites", c, "Cheese", "Toppings");
  bites->RevealCircle({0.95f, 0.6f}, 0.5f);
  bites->RevealCircle({1.15f, 0.0f}, 0.45f);

  // Captions in the world, sorted with the art like any renderer.
  const std::pair<float, const char*> captions[] = {
      {205, "sauce in patches"}, {540, "cheese in shapes"}, {875, "outside: bites"}};
  for (const auto& [x, caption] : captions) {
    auto* go = GameObject::Create("Caption");
    go->transform()->SetPosition(World(x, 474));
    auto* text = go->AddComponent<WorldText>();
    text->sortingLayerName = "Toppings";
    text->block.style.size = 0.27f;
    text->block.style.color = kCocoa;
    text->SetText(caption);
  }
}

void BuildFills(Transform* page) {
  Picture("Fills panel", page, "art/samples/panel_wide.svg", 40, 530, 1000, 370);
  Heading(page, "Filled images", 555);
  const float amounts[] = {0, 0.25f, 0.5f, 1};
  const char* labels[] = {"0", "25%", "50%", "100%"};
  for (int i = 0; i < 4; ++i) {
    const float x = 95 + static_cast<float>(i) * 235;
    Image* back = Picture("Radial back", page, "art/samples/coin.svg", x + 35, 615, 140, 140);
    back->color = Color{1, 1, 1, 0.25f};
    Image* radial = Picture("Radial", page, "art/samples/coin.svg", x + 35, 615, 140, 140);
    radial->type = Image::Type::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillOrigin = FillOrigin::Top;
    radial->SetFillAmount(amounts[i]);
    Text("Radial label", page, labels[i], x, 760, 210, 36, 28)->color = Color{1, 1, 1, 0.85f};
    Picture("Bar back", page, "art/samples/bar_back.svg", x, 815, 210, 34);
    Image* bar = Picture("Bar", page, "art/samples/bar.svg", x, 815, 210, 34);
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = FillOrigin::Left;
    bar->SetFillAmount(amounts[i]);
  }
}

void BuildText(Transform* page) {
  Picture("Text panel", page, "art/samples/panel_wide.svg", 40, 920, 1000, 300);
  Heading(page, "Rich text", 945);
  RichText* languages = Text("Languages", page,
                             "<b>Pizza!</b> <wiggle><color=tomato>¡Qué rica!</color></wiggle> Olá, ção — "
                             "<size=115%>Però è buona</size> — <wiggle amp=5 freq=1.2>Très bon, ça</wiggle> — "
                             "<b><color=basil>Größe, Käse</color></b>",
                             80, 1000, 920, 140, 44);
  languages->block.lineSpacing = 1.1f;
  Text("Tags", page,
       "<color=#E5482F>color</color> · <size=70%>size 70%</size> · <b>bold</b> · <wiggle>wiggle</wiggle> · "
       "<unknown>shown as written",
       80, 1150, 920, 44, 30)
      ->color = Color{1, 1, 1, 0.8f};
}

void BuildButtons(Transform* page) {
  Picture("Button panel", page, "art/samples/panel_wide.svg", 40, 1240, 1000, 190);
  Heading(page, "Buttons", 1265);
  RichText* counter = Text("Counter", page, "Pizzas baked: <b>0</b>", 560, 1345, 440, 60, 40, HorizontalAlign::Left);

  Button* button =
      scene_kit::LabelledButton("Bake button", page, "art/samples/button.svg", 80, 1320, 300, 100, "<b>Bake!</b>", 46);
  Ref<RichText> counterRef = counter;
  auto baked = std::make_shared<int>(0);
  button->onClick.Subscribe(button, [counterRef, baked] {
    if (counterRef) counterRef->SetText("Pizzas baked: <b>" + std::to_string(++*baked) + "</b>");
  });

  scene_kit::LabelledButton("Sold out button", page, "art/samples/button.svg", 400, 1332, 130, 76, "<b>off</b>", 30)
      ->interactable = false;
}

void BuildArt(Transform* page) {
  Picture("Art panel", page, "art/samples/panel_wide.svg", 40, 1450, 1000, 240);
  Heading(page, "Art", 1475);
  const char* arts[] = {"tomato", "basil", "mushroom", "pepperoni", "olive", "oven"};
  for (int i = 0; i < 6; ++i) {
    Image* art = Picture(arts[i], page, "art/samples/" + std::string(arts[i]) + ".svg",
                         80 + static_cast<float>(i) * 155, 1530, 140, 140);
    art->preserveAspect = true;
  }
}

}  // namespace

void BuildGalleryScene() {
  SortingLayers::SetOrder({"Background", "Default", "Dough", "Sauce", "Cheese", "Toppings"});

  auto* cameraObject = GameObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color::FromRGB(0xF7E7CE);
  cameraObject->AddComponent<PageCamera>();

  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  Transform* page = canvas->transform();

  Picture("Title banner", page, "art/samples/banner.svg", 90, 24, 900, 120);
  RichText* title = Text("Title", page, "<b>Drawing gallery</b>", 90, 36, 900, 90, 58);
  title->block.style.color = Color::white();
  title->block.outlineWidth = 4;
  title->block.shadowOffset = {0, -4};

  BuildMasks(page);
  BuildFills(page);
  BuildText(page);
  BuildButtons(page);
  BuildArt(page);

  // Room below for particles and animated characters.
  Picture("Reserved panel", page, "art/samples/panel_wide.svg", 40, 1710, 1000, 180)->color = Color{1, 1, 1, 0.5f};
  Text("Reserved", page, "particles and animation go here", 80, 1770, 920, 60, 30)->color = Color{1, 1, 1, 0.45f};
}
