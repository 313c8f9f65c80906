// The cutting station on a boxed pizza: shows the pizza's cut pattern as ghost lines and turns
// each into a real cut when the player swipes across the pizza from one rim area to the
// opposite one; the pizza's cut stage ends when every line of the pattern is cut.
#pragma once

#include <array>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"
#include "game/pizza/pizza.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorozedo {

class CutInputController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  static constexpr int kTypeCount = static_cast<int>(CutType::Count);
  // Rim areas around the pizza per pattern; a cut goes from an area to the opposite one.
  static constexpr std::array<int, kTypeCount> cutAreaCount{4, 6, 8};

  // Raised after each accepted cut that does not finish the pattern.
  engine::Event<CutInputController*> OnCut;

  engine::Ref<Pizza> pizza;
  // Catches the swipes; larger than the pizza, since a swipe starts beside it.
  engine::Ref<engine::Collider2D> _collider;

  // Per pattern (index = CutType). The start angle of each rim area in degrees, ascending,
  // area 0 first.
  std::array<std::vector<float>, kTypeCount> cutThresholds;
  // Each pattern's real cut lines and ghost lines (same order), under a parent per pattern
  // that is shown only for the pizza's own. A line is cut when its object is active.
  std::array<engine::Ref<engine::GameObject>, kTypeCount> cutGroups;
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kTypeCount> cutSprites;
  std::array<engine::Ref<engine::GameObject>, kTypeCount> ghostCutGroups;
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kTypeCount> ghostCutSprites;
  // The cutter picture for each line.
  std::array<std::vector<engine::Sprite>, kTypeCount> cutterSprites;

  // The pizza's outline as an ellipse round this object, in its own units (so it follows the
  // pizza's drawn size in the box).
  float ellipseHorizontalRadius = 2.9f;
  float ellipseVerticalRadius = 2.9f;
  engine::Color defaultGhostColor{1, 1, 1, 0.45f};
  engine::Color validGhostColor{0.55f, 0.9f, 0.4f, 0.9f};
  engine::Color invalidGhostColor{0.95f, 0.3f, 0.2f, 0.9f};
  // The line that follows the finger from the swipe's start; stretched along its width.
  engine::Ref<engine::SpriteRenderer> movingGhostCutSprite;
  engine::Ref<engine::Transform> pizzaCutterPivot;
  engine::Ref<engine::SpriteRenderer> pizzaCutterSprite;
  engine::Ref<engine::SpriteRenderer> ninjaCutSprite;
  engine::EaseFunction customCutEase;
  // How long the confirmation runs and when its steps happen, seconds from its start.
  struct Timing {
    float cutterFadeIn = 0.1f;
    float travelEnd = 0.85f;
    float slashIn = 0.25f;
    float slashInEnd = 0.35f;
    float lineReveal = 0.6f;
    float end = 1.1f;
  } timing;

  CutType currentCutType = CutType::Count;

  // Draws the pizza's pattern.
  void Awake() override;
  void OnDestroy() override;
  // Gives the pizza pattern TYPE, every line of it uncut (a scripted pizza wants a known one).
  void SetCutType(CutType type);

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // The rim area of a world point, by its angle round this object.
  int GetCurrentArea(engine::Vector2 worldPoint) const;
  int OppositeArea(int area) const;
  // The rim area of a direction at DEGREES (0 = right, counter-clockwise) under THRESHOLDS.
  static int AreaOfAngle(const std::vector<float>& thresholds, float degrees);
  bool IsInsidePizza(engine::Vector2 worldPoint) const;
  int lineCount() const;
  bool IsLineCut(int line) const;
  int cutLineCount() const;
  bool isCutting() const { return startCutArea != -1; }
  bool isValidCut() const { return isValidCut_; }
  int aimedLine() const { return cutSpriteIdx; }
  bool confirming() const { return confirmation_.IsActive(); }

 private:
  engine::SpriteRenderer* Line(int line) const;
  engine::SpriteRenderer* Ghost(int line) const;
  void ShowOnly(const std::array<engine::Ref<engine::GameObject>, kTypeCount>& groups) const;
  void StretchMovingGhost(engine::Vector2 to);
  void ShowValidity(bool valid);
  void ConfirmCut();
  void FinishCut();

  engine::Vector3 startCutPos{};
  engine::Vector3 endCutPos{};
  int startCutArea = -1;
  int cutSpriteIdx = -1;
  bool isValidCut_ = false;
  bool prevValidCutValue = true;
  engine::Tween confirmation_;
};

}  // namespace Vorozedo
