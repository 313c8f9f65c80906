#include "app/scenes/deliver_box_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/data/data_file.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/content.h"
#include "engine/render/sprite_renderer.h"
#include "game/pizza/deliver_box.h"

using namespace engine;

namespace deliver_box_scene {

namespace {

constexpr const char* kLayer = "Box";
// The art's pixel size and the lid's hinge, 8 px below the box's top edge.
constexpr float kArtPixels = 700;
constexpr float kHingePixels = 8;

Sprite LidSprite(Sprite s) {
  s.pivot = {0.5f, 1 - kHingePixels / kArtPixels};
  return s;
}

SpriteRenderer* Part(const std::string& name, Transform* parent, const Sprite& sprite, int order) {
  auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingLayerName = kLayer;
  sr->sortingOrder = order;
  return sr;
}

// The lid lies folded back out of sight and swings down over the box from its hinge.
void BuildLidAnimator(Animator& animator, float closeTime) {
  animator.AddParameter("Close", AnimatorParameterType::Trigger);
  AnimationClip open("Open");
  open.Scale("Art/Lid", {{0, {1, 0, 1}}});
  AnimationClip close("Close");
  close.Scale("Art/Lid", {{0, {1, 0, 1}, Interpolation::Smooth},
                          {closeTime * 0.75f, {1.02f, 1.06f, 1}, Interpolation::Smooth},
                          {closeTime, {1, 1, 1}}});
  animator.AddState("Open", open);
  animator.AddState("Close", close);
  animator.AddAnyStateTransition("Close").If("Close");
}

}  // namespace

BoxData ReadBoxData() { return ReadBoxDataFile(Content::Path("data/box.json"), "data/box.json"); }

BoxData ReadBoxDataFile(const std::string& path, const std::string& name) {
  BoxData d;
  const DataFile file = DataFile::Load(path, name);
  if (!file.loaded()) return d;
  d.artScale = file.Float("artScale", d.artScale);
  d.fullSizeHeight = file.Float("fullSizeHeight", d.fullSizeHeight);
  d.shrinkPerUnit = file.Float("shrinkPerUnit", d.shrinkPerUnit);
  d.flatten = file.Float("flatten", d.flatten);
  d.minScale = file.Float("minScale", d.minScale);
  d.slideBackTime = file.Float("slideBackTime", d.slideBackTime);
  d.lidCloseTime = file.Float("lidCloseTime", d.lidCloseTime);
  if (d.artScale <= 0 || d.minScale <= 0) {
    Log::Error(name + ": fields 'artScale' and 'minScale' must be positive; using the built-in defaults");
    d.artScale = BoxData{}.artScale;
    d.minScale = BoxData{}.minScale;
  }
  if (d.lidCloseTime <= 0 || d.lidCloseTime > Vorozedo::DeliverBox::kDraggableDelay) {
    file.Complain("lidCloseTime", "must be over 0 and at most the " +
                                      std::to_string(Vorozedo::DeliverBox::kDraggableDelay) +
                                      " s before the box can be dragged");
    d.lidCloseTime = BoxData{}.lidCloseTime;
  }
  return d;
}

Vorozedo::ObjectTemplate BuildDeliverBoxTemplate(BoxData d) {
  return {"Deliver box", [d](GameObject& go) {
            // Wakes once wired, so the box starts with its colliders off.
            go.SetActive(false);
            auto* art = GameObject::Create("Art", go.transform());
            art->transform()->SetLocalScale({d.artScale, d.artScale, 1});
            const float side = kArtPixels / 100;
            SpriteRenderer* open = Part("Open box", art->transform(), scene_kit::Art("pizza_box_open"), 0);
            const Sprite lidArt = LidSprite(scene_kit::Art("pizza_box_lid"));
            SpriteRenderer* lid = Part("Lid", art->transform(), lidArt, 1);
            lid->transform()->SetLocalPosition({0, side / 2 - kHingePixels / 100, 0});
            lid->transform()->SetLocalScale({1, 0, 1});

            auto* collider = go.AddComponent<BoxCollider2D>();
            collider->size = {side * d.artScale, side * d.artScale};
            auto* animator = go.AddComponent<Animator>();
            BuildLidAnimator(*animator, d.lidCloseTime);

            auto* box = go.AddComponent<Vorozedo::DeliverBox>();
            box->_tapaRenderer = lid;
            box->_halfOpen = lidArt;
            box->_closed = LidSprite(scene_kit::Art("pizza_box_closed"));
            box->_boxRends = {open, lid};
            box->_anim = animator;
            box->_colls = {collider};
            box->_fullSizeHeight = d.fullSizeHeight;
            box->_shrinkPerUnit = d.shrinkPerUnit;
            box->_flatten = d.flatten;
            box->_minScale = d.minScale;
            box->_slideBackTime = d.slideBackTime;
            go.SetActive(true);
          }};
}

}  // namespace deliver_box_scene
