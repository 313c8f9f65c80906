#include "app/scenes/gallery_scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/scenes/scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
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

SpriteRenderer* WorldSprite(const std::string& name, const Sprite& art, Vector3 at, float size, const char* layer,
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
  WorldSprite("Masks panel", scene_kit::Art("samples/panel_wide"), World(540, 333), 10.2f, "Background")->size = {10.2f,
                                                                                                                  4.0f};
  Heading(page, "Sprite masks", 158);

  // Sauce on dough, shown only where patches have been rubbed on.
  const Vector3 a = World(205, 325);
  WorldSprite("Dough A", scene_kit::Art("samples/dough"), a, 2.5f, "Dough");
  WorldSprite("Sauce A", scene_kit::Art("samples/sauce"), a, 2.5f, "Sauce")->maskInteraction =
      SpriteMaskInteraction::VisibleInsideMask;
  SpriteMask* sauce = Mask("Sauce patches", a, "Dough", "Sauce");
  for (int i = 0; i < 9; ++i) {
    const float angle = static_cast<float>(i) * 1.1f, r = 0.1f + 0.09f * static_cast<float>(i);
    sauce->RevealCircle({r * std::cos(angle), r * std::sin(angle)}, 0.42f);
  }

  // Cheese revealed in shapes: star-shaped sprites and a polygon.
  const Vector3 b = World(540, 325);
  WorldSprite("Dough B", scene_kit::Art("samples/dough"), b, 2.5f, "Dough");
  WorldSprite("Sauce B", scene_kit::Art("samples/sauce"), b, 2.5f, "Sauce");
  WorldSprite("Cheese B", scene_kit::Art("samples/cheese"), b, 2.5f, "Cheese")->maskInteraction =
      SpriteMaskInteraction::VisibleInsideMask;
  SpriteMask* cheese = Mask("Cheese shapes", b, "Sauce", "Cheese");
  Sprite star(scene_kit::Art("samples/star"));
  star.pixelsPerUnit = 256 / 1.1f;
  cheese->RevealSprite(star, {-0.42f, 0.3f}, 12);
  cheese->RevealSprite(star, {0.45f, 0.25f}, -20, {0.8f, 0.8f});
  cheese->RevealPolygon({{-0.7f, -0.2f}, {0.1f, -0.35f}, {0.5f, -0.75f}, {-0.3f, -0.9f}});

  // A pepperoni slice with bites out of it: drawn only outside the mask.
  const Vector3 c = World(875, 325);
  WorldSprite("Pepperoni C", scene_kit::Art("samples/pepperoni"), c, 2.2f, "Toppings")->maskInteraction =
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
  Picture("Fills panel", page, "samples/panel_wide", 40, 530, 1000, 370);
  Heading(page, "Filled images", 555);
  const float amounts[] = {0, 0.25f, 0.5f, 1};
  const char* labels[] = {"0", "25%", "50%", "100%"};
  for (int i = 0; i < 4; ++i) {
    const float x = 95 + static_cast<float>(i) * 235;
    Image* back = Picture("Radial back", page, "samples/coin", x + 35, 615, 140, 140);
    back->color = Color{1, 1, 1, 0.25f};
    Image* radial = Picture("Radial", page, "samples/coin", x + 35, 615, 140, 140);
    radial->type = Image::Type::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillOrigin = FillOrigin::Top;
    radial->SetFillAmount(amounts[i]);
    Text("Radial label", page, labels[i], x, 760, 210, 36, 28)->color = Color{1, 1, 1, 0.85f};
    Picture("Bar back", page, "samples/bar_back", x, 815, 210, 34);
    Image* bar = Picture("Bar", page, "samples/bar", x, 815, 210, 34);
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = FillOrigin::Left;
    bar->SetFillAmount(amounts[i]);
  }
}

void BuildText(Transform* page) {
  Picture("Text panel", page, "samples/panel_wide", 40, 920, 1000, 300);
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
  Picture("Button panel", page, "samples/panel_wide", 40, 1240, 1000, 190);
  Heading(page, "Buttons", 1265);
  RichText* counter = Text("Counter", page, "Pizzas baked: <b>0</b>", 560, 1345, 440, 60, 40, HorizontalAlign::Left);

  Button* button =
      scene_kit::LabelledButton("Bake button", page, "samples/button", 80, 1320, 300, 100, "<b>Bake!</b>", 46);
  Ref<RichText> counterRef = counter;
  auto baked = std::make_shared<int>(0);
  button->onClick.Subscribe(button, [counterRef, baked] {
    if (counterRef) counterRef->SetText("Pizzas baked: <b>" + std::to_string(++*baked) + "</b>");
  });

  scene_kit::LabelledButton("Sold out button", page, "samples/button", 400, 1332, 130, 76, "<b>off</b>", 30)
      ->interactable = false;
}

void BuildArt(Transform* page) {
  Picture("Art panel", page, "samples/panel_wide", 40, 1450, 1000, 240);
  Heading(page, "Art", 1475);
  const char* arts[] = {"tomato", "basil", "mushroom", "pepperoni", "olive", "oven"};
  for (int i = 0; i < 6; ++i) {
    Image* art =
        Picture(arts[i], page, "samples/" + std::string(arts[i]), 80 + static_cast<float>(i) * 155, 1530, 140, 140);
    art->preserveAspect = true;
  }
}

// Throws a burst of stars now and then, moves the cook on to his next state, and shows the
// state's name.
class MotionShow : public Component {
 public:
  Ref<ParticleSystem> burst;
  Ref<Animator> cook;
  Ref<RichText> label;
  static constexpr float kBurstEvery = 1.6f, kCueEvery = 0.9f;

  void Start() override {
    InvokeRepeating(0, kBurstEvery, [this] {
      if (burst) burst->Emit(40);
    });
    InvokeRepeating(kCueEvery, kCueEvery, [this] {
      if (cook) cook->SetTrigger("next");
    });
  }
  void Update() override {
    if (!cook || !label) return;
    const std::string text = "animator: <b>" + cook->currentStateName() + "</b>";
    if (label->text() != text) label->SetText(text);
  }
};

ParticleSystem* StarBurst(Vector3 at) {
  auto* ps = GameObject::Create("Star burst")->AddComponent<ParticleSystem>();
  ps->transform()->SetPosition(at);
  ps->sprite = scene_kit::Art("samples/star");
  ps->sortingLayerName = "Toppings";
  ps->simulationSpace = SimulationSpace::World;
  ps->emission.enabled = false;  // bursts only
  ps->shape = {90, 360, 0.05f};
  ps->startSpeed = {0.9f, 1.25f};
  ps->startLifetime = {0.9f, 1.3f};
  ps->startSize = {0.13f, 0.24f};
  ps->startRotation = {0, 360};
  ps->rotationSpeed = {-240, 240};
  ps->gravity = {0, -1.6f};
  ps->sizeOverLifetime = {{0, 0.4f}, {0.15f, 1}, {1, 0.3f}};
  ps->colorOverLifetime = {{0, Color::white()}, {0.6f, Color::white()}, {1, Color{1, 1, 1, 0}}};
  return ps;
}

// Embers rising from an oven, for as long as the scene runs.
void EmberStream(Vector3 oven) {
  WorldSprite("Ember oven", scene_kit::Art("samples/oven"), oven, 0.8f, "Cheese");
  auto* ps = GameObject::Create("Embers")->AddComponent<ParticleSystem>();
  ps->transform()->SetPosition(oven + Vector3{0, 0.28f, 0});
  ps->sprite = scene_kit::Art("samples/spark");
  ps->sortingLayerName = "Toppings";
  ps->emission = {true, 14};
  ps->shape = {90, 50, 0.12f};
  ps->startSpeed = {0.35f, 0.6f};
  ps->startLifetime = {0.9f, 1.4f};
  ps->startSize = {0.09f, 0.15f};
  ps->rotationSpeed = {-60, 60};
  ps->gravity = {0, 0.15f};
  ps->sizeOverLifetime = Keyframes<float>::Between(1, 0.4f);
  ps->colorOverLifetime = {{0, Color::white()}, {0.5f, Color{1, 0.9f, 0.8f, 1}}, {1, Color{1, 0.7f, 0.6f, 0}}};
  // Already going when the page first shows.
  for (int i = 0; i < 90; ++i) ps->Simulate(1.0f / 60);
}

constexpr float kCookPixelsPerUnit = 700;  // the cook's 860 art pixels from feet to cap stand 1.23 units tall

// A part of the cook with its pivot, placed at AT art pixels from the figure's origin.
SpriteRenderer* CookPart(const char* name, Transform* parent, const Sprite& art, Vector2 pivot, Vector2 at, int order) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at / kCookPixelsPerUnit);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = art;
  sr->sprite.pivot = pivot;
  sr->sprite.pixelsPerUnit = kCookPixelsPerUnit;
  sr->sortingLayerName = "Toppings";
  sr->sortingOrder = order;
  return sr;
}

// The cook, standing on his feet at AT: idles, waves, then hops in surprise, and back.
Animator* AnimatedCook(Vector3 at) {
  auto* cook = GameObject::Create("Cook");
  cook->transform()->SetPosition(at);
  // The parts hang from a figure of their own, so the clips move them from where he stands.
  Transform* root = GameObject::Create("figure", cook->transform())->transform();
  // Placements from the art's pivots: neck, shoulders and feet as the art README gives them.
  CookPart("body", root, scene_kit::Art("cook_body"), {0.5f, 10 / 600.0f}, {0, 0}, 0);
  CookPart("head", root, scene_kit::Art("cook_head"), {0.5f, 20 / 320.0f}, {0, 550}, 1);
  CookPart("arm_left", root, scene_kit::Art("cook_arm_left"), {0.5f, 240 / 280.0f}, {-136, 490}, 2);
  CookPart("arm_right", root, scene_kit::Art("cook_arm_right"), {0.5f, 240 / 280.0f}, {136, 490}, 2);

  const Sprite calm = scene_kit::Art("cook_head"), happy = scene_kit::Art("cook_head_happy"),
               wow = scene_kit::Art("cook_head_wow");
  auto head = [](Sprite s) {
    s.pivot = {0.5f, 20 / 320.0f};
    s.pixelsPerUnit = kCookPixelsPerUnit;
    return Keyframes<Sprite>{{0, s}};
  };
  AnimationClip idle("idle", true);
  idle.Scale(
      "figure",
      {{0, {1, 1, 1}, Interpolation::Smooth}, {0.6f, {1.03f, 0.97f, 1}, Interpolation::Smooth}, {1.2f, {1, 1, 1}}});
  idle.Rotation("figure/head", {{0, -3, Interpolation::Smooth}, {0.6f, 3, Interpolation::Smooth}, {1.2f, -3}});
  idle.Rotation("figure/arm_left", {{0, 0}});
  idle.Rotation("figure/arm_right", {{0, 0}});
  idle.Sprites("figure/head", head(calm));

  AnimationClip wave("wave", true);
  wave.Rotation("figure/arm_right", {{0, 125, Interpolation::Smooth}, {0.3f, 160, Interpolation::Smooth}, {0.6f, 125}});
  wave.Rotation("figure/arm_left", {{0, -8}});
  wave.Rotation("figure/head", {{0, 6}});
  wave.Sprites("figure/head", head(happy));

  AnimationClip hop("hop");
  hop.Position(
      "figure",
      {{0, {0, 0, 0}, Interpolation::Smooth}, {0.3f, {0, 0.12f, 0}, Interpolation::Smooth}, {0.6f, {0, 0, 0}}});
  hop.Rotation("figure/arm_left", {{0, -20}, {0.15f, -70}});
  hop.Rotation("figure/arm_right", {{0, 20}, {0.15f, 70}});
  hop.Rotation("figure/head", {{0, 0}});
  hop.Sprites("figure/head", head(wow));

  auto* animator = cook->AddComponent<Animator>();
  animator->AddParameter("next", AnimatorParameterType::Trigger);
  animator->AddState("Idle", idle);
  animator->AddState("Wave", wave);
  animator->AddState("Hop", hop);
  animator->AddTransition("Idle", "Wave").If("next").Duration(0.15f);
  animator->AddTransition("Wave", "Hop").If("next").Duration(0.1f);
  animator->AddTransition("Hop", "Idle").ExitTime(1).Duration(0.2f);
  return animator;
}

void BuildMotion(Transform* page) {
  WorldSprite("Motion panel", scene_kit::Art("samples/panel_wide"), World(540, 1802), 10, "Background")->size = {10,
                                                                                                                 1.95f};
  Text("Motion heading", page, "<b>Particles and animation</b>", 80, 1722, 560, 44, 34, HorizontalAlign::Left);
  RichText* label = Text("Animator state", page, "", 640, 1722, 360, 44, 30, HorizontalAlign::Right);
  label->color = Color{1, 1, 1, 0.85f};

  auto* show = GameObject::Create("Motion show")->AddComponent<MotionShow>();
  show->burst = StarBurst(World(250, 1830));
  EmberStream(World(580, 1842));
  show->cook = AnimatedCook(World(880, 1888));
  show->label = label;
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

  Picture("Title banner", page, "samples/banner", 90, 24, 900, 120);
  RichText* title = Text("Title", page, "<b>Drawing gallery</b>", 90, 36, 900, 90, 58);
  title->block.style.color = Color::white();
  title->block.outlineWidth = 4;
  title->block.shadowOffset = {0, -4};

  BuildMasks(page);
  BuildFills(page);
  BuildText(page);
  BuildButtons(page);
  BuildArt(page);

  BuildMotion(page);
}
