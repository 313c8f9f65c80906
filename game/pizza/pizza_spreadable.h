// One spread layer of a pizza (the sauce or the cheese), put on by rubbing: the layer is
// covered by hidden patches, and each patch the finger passes near is revealed, counted and
// charged. Once every patch is revealed the layer is drawn whole.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace Vorozedo {

class IngredientInputController;
class Pizza;

class PizzaSpreadable : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  // A ring of patches round the layer's centre.
  struct PatchRing {
    float radius = 0;  // world units from the centre
    int count = 1;
    float turn = 0;  // degrees of the first patch from the right, counter-clockwise
  };
  // The designer's values (a layer of content/data/ingredients.json).
  struct Settings {
    // World units: a patch is revealed when the finger comes this close to its centre.
    float activationDistance = 0.55f;
    // World units: each patch's radius. The builder lays the patches out by it and the rings.
    float patchRadius = 0.62f;
    std::vector<PatchRing> rings{{0, 1, 0}, {0.72f, 7, 0}, {1.45f, 13, 10}, {2.15f, 19, 5}};
    int PatchCount() const;
  };
  Settings settings;

  engine::Ref<Pizza> _pizza;
  // The pizza's toppings controller: reveals are announced as its placements.
  engine::Ref<IngredientInputController> _controller;
  // The layer's pictures; drawn only inside revealed patches until every patch is revealed.
  std::vector<engine::Ref<engine::SpriteRenderer>> _spreadableSprites;
  // The patches, hidden until revealed.
  std::vector<engine::Ref<engine::SpriteMask>> _spriteMasks;
  engine::Ref<engine::GameObject> MasksParent;
  // Receives the touches; enabled only while the layer is active.
  engine::Ref<engine::Collider2D> _collider;
  float _patchPunch = 0.15f;
  float _patchPunchDuration = 0.1f;

  int ActiveMaskCount = 0;
  bool _touching = false;
  // World point of the last touch: the start of the path checked next.
  engine::Vector2 lastTouch_{};

  // Raised after each revealed patch.
  engine::Event<PizzaSpreadable*> OnSpread;

  void Awake() override;

  int MaskCount() const { return static_cast<int>(_spriteMasks.size()); }
  // Revealed patches over all patches, 0 to 1.
  float GetProgress() const;
  bool complete() const { return MaskCount() > 0 && ActiveMaskCount >= MaskCount(); }
  // Switches the layer and its collider on or off; an inactive layer ignores touches.
  void SetActive(bool active);

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 private:
  // Reveals every hidden patch near the finger's path since the last event.
  void CheckPath(engine::Vector2 from, engine::Vector2 to);
  void ActivateMask(engine::SpriteMask& mask);
  void FinishLayer();
  void ForwardSpread(PizzaSpreadable* spreadable);
};

}  // namespace Vorozedo
