// One drawer of the ingredient shelf. Tapping it selects its ingredient; it opens with the
// ingredient's pieces popping inside. The component's own enabled flag means "unlocked":
// a locked drawer is tinted, has no label and never takes a tap. Its padlock answers a tap
// instead: it shakes, sounds and shows a tag saying how the drawer is unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"

namespace Vorozedo {

class IngredientDrawerLock;

class IngredientDrawer : public engine::Component, public engine::IPointerDownHandler {
 public:
  // The designer's values (the "drawers" of content/data/ingredients.json).
  struct Settings {
    // The tint of a locked drawer's closed picture.
    engine::Color lockedColor = engine::Color::FromRGB(0xD9CCBF);
    // Real-time seconds before each piece's pop as the drawer opens, and of the pop itself.
    float pieceDelay = 0.1f;
    float piecePunchDuration = 0.15f;
    // Degrees and seconds of the padlock's shake at a tap, and seconds its tag stays up.
    float lockShakeDegrees = 18;
    float lockShakeSeconds = 0.4f;
    float lockTagSeconds = 1.6f;
  };
  Settings settings;

  IngredientType ingredient = IngredientType::None;
  // Takes the taps; enabled only while the drawer may be used.
  engine::Ref<engine::Collider2D> _collider;
  // The pieces shown inside the open drawer, popped one by one as it opens.
  std::vector<engine::Ref<engine::SpriteRenderer>> _ingredientsInDrawer;
  engine::Ref<engine::SpriteRenderer> _openDrawer;
  engine::Ref<engine::SpriteRenderer> _closedDrawer;
  engine::Ref<engine::SpriteRenderer> _closedDrawerLabel;
  // Shown only while the drawer is locked.
  engine::Ref<IngredientDrawerLock> _lock;
  // The closed picture of a locked drawer, when it differs from the unlocked one.
  engine::Sprite _lockedDrawerSprite;
  std::string _openSoundName = "openDrawer";

  void Unlock(bool isUnlocked);
  void Open();
  void Close();
  void Interactuable(bool isInteractuable);
  bool IsInteractuable() const;
  bool isOpen() const { return open_; }

  void OnPointerDown(const engine::PointerEvent& e) override;

 private:
  engine::Routine PunchPieces();
  void ShowOpen(bool open);

  // The unlocked closed picture, taken from the renderer the first time the lock is set.
  engine::Sprite closedSprite_;
  engine::RoutineHandle punching_{};
  bool open_ = false;
};

// The padlock of a locked drawer, with its own collider over the drawer's front: a tap shakes
// it, plays "locked" and shows the tag for a while. The drawer stays locked and closed.
class IngredientDrawerLock : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<IngredientDrawer> drawer;
  engine::Ref<engine::Collider2D> _collider;
  // The padlock picture, shaken; the tag saying how the drawer is unlocked, hidden at rest.
  engine::Ref<engine::Transform> padlock;
  engine::Ref<engine::GameObject> tag;

  // Shows the padlock and takes taps while LOCKED; hides it all otherwise.
  void SetLocked(bool locked);
  bool tagShown() const;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDestroy() override;

 private:
  engine::Tween tagTimer_;
};

}  // namespace Vorozedo
