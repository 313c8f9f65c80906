#include "app/scenes/oven_builder.h"

#include <string>

#include "app/scenes/scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/game_object.h"
#include "engine/data/content.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ovens/electric_oven.h"
#include "game/ovens/fuelle.h"
#include "game/ovens/oven_data.h"
#include "game/ovens/oven_selector.h"
#include "game/ovens/oven_warning.h"
#include "game/ovens/stone_oven.h"
#include "game/pizza/pizza.h"

using namespace engine;
using Vorozedo::OvenType;

namespace oven_builder {

namespace {

// Where things stand on the oven screen, in world units from its centre.
constexpr Vector3 kStoneMouth{0, -6.3f, 0};  // a pizza's place inside the stone oven
constexpr Vector2 kStoneBody{5.6f, 3.1f};    // the stone oven's collider, round its mouth
constexpr float kStoneBodyRise = 0.05f;      // its centre above the mouth
constexpr Vector2 kElectricBody{7, 5};       // an electric oven's collider, round its body
constexpr Vector3 kTable{0, -4, 0};          // where a pizza rests on this screen
constexpr float kElectricStep = 5;           // electric ovens stack without gaps
constexpr float kElectricDeck = 1.05f;       // a pizza's place below an electric oven's centre

// The lowest electric oven's body centre: the stack stands right of the cook and clear above
// the trash can. The pizza's place on the table must stay outside every oven's collider, so
// that a pizza dragged back onto the table leaves its oven.
constexpr Vector2 kElectricFloor{3.7f, -7.4f};

// The body centre of electric oven INDEX, counted from the bottom of the stack.
float ElectricBodyY(size_t index) { return kElectricFloor.y + kElectricStep * static_cast<float>(index); }

// A world picture; PIVOT is in the file's own pixels from its top-left.
SpriteRenderer* Art(const std::string& name, Transform* parent, const char* art, Vector3 at, const char* layer,
                    int order, Vector2 pivotPx = {-1, -1}) {
  return scene_kit::WorldArt(name, parent, art, at, layer, order, pivotPx);
}

Transform* Place(const std::string& name, Transform* parent, Vector3 at) { return scene_kit::Marker(name, parent, at); }

// The burn alarm: two bright beeps and a rest, looping.
const AudioClip& AlarmClip() {
  static const AudioClip clip = [] {
    Patch patch;
    patch.name = "ovenAlarm";
    patch.length = 0.8f;
    patch.loop = true;
    Layer beep;
    beep.wave = Waveform::Square;
    beep.duty = 0.3f;
    beep.gain = 0.35f;
    beep.lowPassHz = 3500;
    beep.pitch = {1320, 1320, 0, 1};
    beep.envelope = {0.004f, 0.03f, 0.7f, 0.03f};
    beep.notes = {{0.0f, 0.11f, 88}, {0.2f, 0.11f, 88}};
    patch.layers.push_back(beep);
    return Synth::Render(patch);
  }();
  return clip;
}

AudioSource* AlarmSource(GameObject* oven) {
  auto* source = oven->AddComponent<AudioSource>();
  source->clip = AlarmClip();
  source->loop = true;
  source->volume = 0.6f;
  return source;
}

// Smoke that rises and spreads while the alarm rings.
ParticleSystem* Smoke(const std::string& name, Transform* parent, Vector3 at, const char* layer, int order, float rate,
                      Color tint) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* smoke = go->AddComponent<ParticleSystem>();
  smoke->sprite = scene_kit::Art("smoke_puff");
  smoke->sortingLayerName = layer;
  smoke->sortingOrder = order;
  smoke->simulationSpace = SimulationSpace::World;
  smoke->startLifetime = {1.8f, 2.6f};
  smoke->startSpeed = {0.7f, 1.3f};
  smoke->startSize = {0.5f, 0.9f};
  smoke->startRotation = {-30, 30};
  smoke->rotationSpeed = {-25, 25};
  smoke->gravity = {0.12f, 0.25f};
  smoke->shape.angle = 90;
  smoke->shape.spread = 30;
  smoke->shape.radius = 0.25f;
  smoke->startColor = tint;
  smoke->sizeOverLifetime = {{0, 0.6f}, {1, 1.8f}};
  Color clear = Color::white();
  clear.a = 0;
  Color seen = Color::white();
  seen.a = 0.85f;
  smoke->colorOverLifetime = {{0, clear}, {0.15f, seen}, {1, clear}};
  smoke->emission.rateOverTime = rate;
  smoke->emission.enabled = false;
  smoke->SetMaxParticles(64);
  return smoke;
}

// What every oven shares: its place, collider, times, alarm and warning.
void SetUpOven(Vorozedo::Oven* oven, OvenType type, Vector2 colliderSize, Vector2 colliderOffset,
               const oven_data::Ovens& data, Vorozedo::OvenWarning* warning) {
  oven->type = type;
  oven->ovenPivot = oven->transform();
  auto* collider = oven->gameObject()->AddComponent<BoxCollider2D>();
  collider->size = colliderSize;
  collider->offset = colliderOffset;
  oven->_coll = collider;
  oven->settings = data.oven;
  oven->_alarmAudioSource = AlarmSource(oven->gameObject());
  oven->_ovenWarning = warning;
}

// The flame that pops up when the pizza is ready, hidden until then.
Transform* ReadyFlame(Transform* parent, Vector3 at, float size, const char* layer, int order) {
  Transform* holder = Place("Ready flame", parent, at);
  holder->SetLocalScale({size, size, 1});
  SpriteRenderer* flame = Art("Flame", holder, "oven_flame_marker", {0, 0, 0}, layer, order);
  flame->transform()->SetLocalScale({0, 0, 1});
  return flame->transform();
}

SpriteRenderer* BurnSign(Transform* parent, Vector3 at, const char* layer, int order) {
  SpriteRenderer* sign = Art("Burn warning", parent, "oven_burn_warning", at, layer, order);
  sign->color.a = 0;
  return sign;
}

// The fire: calm, or roaring while "arde" is on; both flicker about their base.
void BuildFire(Animator& fire) {
  const auto flicker = [](const char* name, const char* art, float period, float stretch) {
    AnimationClip clip(name, true);
    // Both fires stand on the same base point, so a swap keeps the flames on the hearth.
    Sprite picture = scene_kit::Art(art);
    picture.pivot = {0.5f, 1 - 292.0f / 300};
    clip.Sprites("", {{0, picture}});
    const float q = period / 4;
    clip.Scale("", {{0, {1, 1, 1}, Interpolation::Smooth},
                    {q, {1.04f, 1 + stretch, 1}, Interpolation::Smooth},
                    {2 * q, {0.98f, 1 - stretch * 0.5f, 1}, Interpolation::Smooth},
                    {3 * q, {1.02f, 1 + stretch * 0.7f, 1}, Interpolation::Smooth},
                    {period, {1, 1, 1}}});
    return clip;
  };
  fire.AddParameter("arde", AnimatorParameterType::Bool);
  AnimationClip calm = flicker("calm", "oven_stone_fire_calm", 1.2f, 0.06f);
  AnimationClip roar = flicker("roar", "oven_stone_fire_roar", 0.45f, 0.12f);
  fire.AddState("calm", calm);
  fire.AddState("roar", roar);
  fire.AddTransition("calm", "roar").If("arde").Duration(0.1f);
  fire.AddTransition("roar", "calm").IfNot("arde").Duration(0.3f);
}

// The bellows come in from the right, breathe while they wait, pump on "sopla" and slide
// away on "sale".
// PUMP is one blow's length in seconds.
void BuildBellowsAnimation(Animator& bellows, float pump) {
  bellows.AddParameter("sopla", AnimatorParameterType::Trigger);
  bellows.AddParameter("sale", AnimatorParameterType::Trigger);
  AnimationClip idle("idle", true);
  idle.Scale("",
             {{0, {1, 1, 1}, Interpolation::Smooth}, {0.8f, {1, 0.94f, 1}, Interpolation::Smooth}, {1.6f, {1, 1, 1}}});
  idle.Position("", {{0, {0, 0, 0}}});
  AnimationClip enter("entra");
  enter.Position("", {{0, {1.6f, 0, 0}, Interpolation::Smooth}, {0.25f, {0, 0, 0}}});
  enter.Scale("", {{0, {0.3f, 0.3f, 1}, Interpolation::Smooth}, {0.25f, {1, 1, 1}}});
  AnimationClip blow("sopla");
  blow.Position("", {{0, {0, 0, 0}}});
  blow.Scale("", {{0, {1, 1, 1}, Interpolation::Smooth},
                  {pump * 0.35f, {0.92f, 0.62f, 1}, Interpolation::Smooth},
                  {pump * 0.7f, {1.04f, 1.06f, 1}, Interpolation::Smooth},
                  {pump, {1, 1, 1}}});
  AnimationClip leave("sale");
  leave.Position("", {{0, {0, 0, 0}, Interpolation::Smooth}, {0.3f, {1.8f, -0.2f, 0}}});
  leave.Scale("", {{0, {1, 1, 1}, Interpolation::Smooth}, {0.3f, {0, 0, 1}}});
  bellows.AddState("idle", idle);
  bellows.AddState("entra", enter);
  bellows.AddState("sopla", blow);
  bellows.AddState("sale", leave);
  bellows.AddTransition("entra", "idle").ExitTime(1).Duration(0.05f);
  bellows.AddTransition("sopla", "idle").ExitTime(1).Duration(0.05f);
  bellows.AddAnyStateTransition("sale").If("sale").Duration(0.05f);
  bellows.AddAnyStateTransition("sopla").If("sopla").ToSelf().Duration(0.02f);
}

// A puff of air from the nozzle that drifts into the oven and fades.
void BuildAirPuffAnimation(Animator& puff) {
  puff.AddParameter("sopla", AnimatorParameterType::Trigger);
  Color clear = Color::white();
  clear.a = 0;
  AnimationClip rest("idle");
  rest.Tint("", {{0, clear}});
  AnimationClip blow("sopla");
  blow.Position("", {{0, {-0.3f, 0, 0}, Interpolation::Smooth}, {0.5f, {-1.6f, 0.15f, 0}}});
  blow.Scale("", {{0, {0.5f, 0.5f, 1}, Interpolation::Smooth}, {0.5f, {1.3f, 1.3f, 1}}});
  blow.Tint("", {{0, Color::white()}, {0.2f, Color::white()}, {0.5f, clear}});
  puff.AddState("idle", rest);
  puff.AddState("sopla", blow);
  puff.AddAnyStateTransition("sopla").If("sopla").ToSelf().Duration(0);
  puff.AddTransition("sopla", "idle").ExitTime(1).Duration(0);
}

Vorozedo::Fuelle* BuildBellows(Transform* oven, float pump) {
  auto* go = GameObject::Create("Bellows", oven);
  go->transform()->SetLocalPosition({3.0f, -2.0f, 0});
  auto* collider = go->AddComponent<BoxCollider2D>();
  collider->size = {3.2f, 2.2f};
  collider->offset = {1.45f, 0};
  SpriteRenderer* art = Art("Bellows art", go->transform(), "bellows", {0, 0, 0}, "Oven", 120, {10, 100});
  auto* bellowsAnimator = art->gameObject()->AddComponent<Animator>();
  BuildBellowsAnimation(*bellowsAnimator, pump);
  SpriteRenderer* puff = Art("Air puff", go->transform(), "air_puff", {-0.3f, 0, 0}, "Oven", 121);
  puff->color.a = 0;
  auto* puffAnimator = puff->gameObject()->AddComponent<Animator>();
  BuildAirPuffAnimation(*puffAnimator);
  auto* fuelle = go->AddComponent<Vorozedo::Fuelle>();
  fuelle->_bellows = art->gameObject();
  fuelle->_fuelleAnimator = bellowsAnimator;
  fuelle->_aireAnimator = puffAnimator;
  fuelle->_fuelleCollider = collider;
  return fuelle;
}

// The stone oven: body, fire and glow, the indicator plate with its two markers on the dome,
// the ready flame, the burn sign, smoke from the chimney and the mouth, and the bellows.
Vorozedo::StoneOven* BuildStoneOven(Transform* part, const oven_data::Ovens& data, Vorozedo::OvenWarning* warning) {
  auto* go = GameObject::Create("Stone oven", part);
  go->transform()->SetLocalPosition(kStoneMouth);
  Transform* t = go->transform();
  auto* oven = go->AddComponent<Vorozedo::StoneOven>();
  SetUpOven(oven, OvenType::stone, kStoneBody, {0, kStoneBodyRise}, data, warning);

  // The body's centre stands 0.4 above the mouth's.
  oven->_rend = Art("Body", t, "oven_stone", {0, 0.4f, 0}, "Oven", 0);
  SpriteRenderer* fire = Art("Fire", t, "oven_stone_fire_calm", {0, -1.38f, 0}, "Oven", 101, {250, 292});
  BuildFire(*fire->gameObject()->AddComponent<Animator>());
  oven->_flamesAnimator = fire->GetComponent<Animator>();
  oven->_resplandores = {Art("Glow", t, "oven_glow", {0, -0.1f, 0}, "Oven", 102)};

  SpriteRenderer* plate = Art("Indicator", t, "oven_indicator", {0, 2.5f, 0}, "Oven", 110);
  SpriteRenderer* track = Art("Track", plate->transform(), "oven_indicator_track", {0, 0, 0}, "Oven", 111);
  oven->_indicatorBackground = track;
  oven->_greenBar =
      Art("Cook marker", plate->transform(), "oven_marker_cook", {-1.5f, 0.1f, 0}, "Oven", 113, {28, 60})->transform();
  oven->_redBar =
      Art("Burn marker", plate->transform(), "oven_marker_burn", {-1.5f, -0.1f, 0}, "Oven", 112, {28, 4})->transform();
  oven->_flame = ReadyFlame(t, {2.2f, 2.75f, 0}, 0.9f, "Oven", 114);
  oven->_burntWarning = BurnSign(t, {-1.7f, 4.35f, 0}, "Oven", 115);
  oven->_smoke = {Smoke("Chimney smoke", t, {0, 4.9f, 0}, "Oven", 116, 7, data.colours.smoke),
                  Smoke("Mouth smoke", t, {0, 1.3f, 0}, "Oven", 116, 3, data.colours.smoke)};

  oven->bellows = data.bellows;
  oven->fuelle = BuildBellows(t, oven->BlowAnimTime());
  oven->fuelle->OnTap.Subscribe(oven, [oven](Vorozedo::Fuelle*) { oven->AdvanceCookTime(); });
  return oven;
}

// An electric oven whose deck (where a pizza sits) is at AT: the door shut and open, the
// two bars on the control strip, the ready flame over the display, the sign on the window.
Vorozedo::ElectricOven* BuildElectricOven(Transform* part, int index, Vector3 at, const oven_data::Ovens& data,
                                          Vorozedo::OvenWarning* warning) {
  auto* go = GameObject::Create("Electric oven " + std::to_string(index), part);
  go->transform()->SetLocalPosition(at);
  Transform* t = go->transform();
  auto* oven = go->AddComponent<Vorozedo::ElectricOven>();
  SetUpOven(oven, static_cast<OvenType>(1), kElectricBody, {0, kElectricDeck}, data, warning);
  const Vector3 body{0, kElectricDeck, 0};
  oven->_closedDoor = Art("Door shut", t, "oven_electric", body, "Oven", 0);
  oven->_openDoor = Art("Door open", t, "oven_electric_door_open", body, "Oven", 0);
  oven->_openDoor->SetEnabled(false);
  oven->_rend = oven->_closedDoor;

  // The control strip's free stretch between the knobs and the display.
  SpriteRenderer* panel = Art("Bars", t, "oven_bar_panel", body + Vector3{0.22f, 1.68f, 0}, "OvenOverPizza", 10);
  const auto bar = [&](const char* name, float y, Color tint) {
    SpriteRenderer* fill = Art(name, panel->transform(), "oven_bar_fill", {-0.7f, y, 0}, "OvenOverPizza", 11, {0, 7});
    fill->color = tint;
    return fill->transform();
  };
  oven->_greenBar = bar("Cook bar", 0.15f, data.colours.cookBar);
  oven->_redBar = bar("Burn bar", -0.15f, data.colours.burnBar);
  oven->_barScaleX = 1;
  oven->_flame = ReadyFlame(t, body + Vector3{2.05f, 1.68f, 0}, 0.42f, "OvenOverPizza", 12);
  oven->_burntWarning = BurnSign(t, body + Vector3{0, -0.65f, 0}, "OvenOverPizza", 13);
  oven->_smoke = {Smoke("Smoke", t, body + Vector3{0, 2.3f, 0}, "OvenOverPizza", 14, 6, data.colours.smoke)};
  return oven;
}

// The arrows at the screen edges that point the way to a ringing oven.
Vorozedo::OvenWarning* BuildWarning(const Vorozedo::OvenWarningSettings& settings) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Oven warnings");
  go->SetActive(false);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = 5;
  constexpr float kTop = 560, kWidth = 220, kHeight = 260;
  const auto arrow = [&](const char* name, const char* art, float x, Vector2 pivot) {
    Image* image = scene_kit::Picture(name, canvas->transform(), art, x, kTop, kWidth, kHeight);
    RectTransform* rt = image->rectTransform();
    // Pulses round the middle of the screen edge it points past.
    const Vector2 before = rt->anchoredPosition();
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(before + Vector2{pivot.x * kWidth, -(1 - pivot.y) * kHeight});
    DOScale(rt, 1.1f, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return image;
  };
  auto* warning = canvas->gameObject()->AddComponent<Vorozedo::OvenWarning>();
  warning->_leftWarning = arrow("Left warning", "oven_warning_left", 0, {0, 0.5f});
  warning->_rightWarning =
      arrow("Right warning", "oven_warning_right", Canvas::kReferenceResolution.x - kWidth, {1, 0.5f});
  warning->settings = settings;
  go->SetActive(true);
  return warning;
}

}  // namespace

float OvensTop(OvenType type) {
  if (type == OvenType::stone) return kStoneMouth.y + kStoneBodyRise + kStoneBody.y / 2;
  return ElectricBodyY(static_cast<size_t>(type) - 1) + kElectricBody.y / 2;
}

OvenWall BuildOvenWall(Transform* screen) {
  const oven_data::Ovens data = oven_data::Read(Content::Path(oven_data::kFile));
  OvenWall wall;
  wall.warning = BuildWarning(data.warning);

  // Built asleep, so that every piece is wired before the ovens and the selector wake.
  auto* root = GameObject::Create("Oven wall", screen);
  root->SetActive(false);
  auto* selector = root->AddComponent<Vorozedo::OvenSelector>();
  selector->settings = data.selector;
  selector->ovensPivot = Place("Ovens pivot", root->transform(), kStoneMouth);
  selector->tablePivot = Place("Table pivot", root->transform(), kTable);

  std::array<std::vector<engine::Ref<Vorozedo::Oven>>*, 4> sets{&selector->_oven0, &selector->_oven1, &selector->_oven2,
                                                                &selector->_oven3};
  const char* names[] = {"Stone ovens", "Electric ovens 1", "Electric ovens 2", "Electric ovens 3"};
  for (size_t type = 0; type < sets.size(); ++type) {
    auto* part = GameObject::Create(names[type], root->transform());
    selector->_levelOvens[type] = part;
    if (type == 0) {
      Vorozedo::StoneOven* stone = BuildStoneOven(part->transform(), data, wall.warning);
      sets[type]->push_back(stone);
      selector->fuelle = stone->fuelle;
      continue;
    }
    for (size_t i = 0; i < type; ++i) {
      const Vector3 deck{kElectricFloor.x, ElectricBodyY(i) - kElectricDeck, 0};
      Vorozedo::ElectricOven* oven =
          BuildElectricOven(part->transform(), static_cast<int>(i), deck, data, wall.warning);
      oven->type = static_cast<OvenType>(type);
      sets[type]->push_back(oven);
    }
  }
  root->SetActive(true);
  wall.selector = selector;
  return wall;
}

}  // namespace oven_builder
