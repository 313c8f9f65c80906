#include "app/scenes/deliver_box_builder.h"

#include "app/scenes/scene_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/pizza/deliver_box.h"

using namespace engine;

namespace deliver_box_builder {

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

Vorozedo::ObjectTemplate BuildDeliverBoxTemplate(Vorozedo::DeliverBox::Settings settings) {
  return {"Deliver box", [settings](GameObject& go) {
            // Wakes once wired, so the box starts with its colliders off.
            go.SetActive(false);
            auto* art = GameObject::Create("Art", go.transform());
            art->transform()->SetLocalScale({settings.artScale, settings.artScale, 1});
            const float side = kArtPixels / 100;
            SpriteRenderer* open = Part("Open box", art->transform(), scene_kit::Art("pizza_box_open"), 0);
            const Sprite lidArt = LidSprite(scene_kit::Art("pizza_box_lid"));
            SpriteRenderer* lid = Part("Lid", art->transform(), lidArt, 1);
            lid->transform()->SetLocalPosition({0, side / 2 - kHingePixels / 100, 0});
            lid->transform()->SetLocalScale({1, 0, 1});

            auto* collider = go.AddComponent<BoxCollider2D>();
            collider->size = {side * settings.artScale, side * settings.artScale};
            auto* animator = go.AddComponent<Animator>();
            BuildLidAnimator(*animator, settings.lidCloseTime);

            auto* box = go.AddComponent<Vorozedo::DeliverBox>();
            box->_tapaRenderer = lid;
            box->_halfOpen = lidArt;
            box->_closed = LidSprite(scene_kit::Art("pizza_box_closed"));
            box->_boxRends = {open, lid};
            box->_anim = animator;
            box->_colls = {collider};
            box->settings = settings;
            go.SetActive(true);
          }};
}

}  // namespace deliver_box_builder
