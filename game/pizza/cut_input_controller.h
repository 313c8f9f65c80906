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

  // The designer's values (content/data/cutting.json, read by cutting_data); the only defaults.
  struct Settings {
    // Per pattern (index = CutType): the start angle of each rim area in degrees, ascending,
    // area 0 first. Line i runs through the middle of area i and of its opposite area.
    std::array<std::vector<float>, kTypeCount> thresholds{
        std::vector<float>{45, 135, 225, 315}, std::vector<float>{60, 120, 180, 240, 300, 360},
        std::vector<float>{67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f, 382.5f}};
    // The pizza's outline as an ellipse round this object, in its own units (so it follows the
    // pizza's drawn size in the box): horizontal and vertical radius.
    engine::Vector2 ellipseRadii{2.9f, 2.9f};
    // The ghost lines at rest, and while a swipe would or would not cut.
    engine::Color ghostColor = engine::Color::FromRGBA(0xFFF6E6A0);
    engine::Color validColor = engine::Color::FromRGBA(0x8FD65AF0);
    engine::Color invalidColor = engine::Color::FromRGBA(0xF0553CF0);
    // The cutter's travel along the swipe: eased progress (0 to 1) sampled at even steps of
    // the travel's time, from its start to its end.
    std::vector<float> cutterCurve{0, 0.04f, 0.14f, 0.32f, 0.56f, 0.78f, 0.92f, 0.98f, 1};

    bool operator==(const Settings&) const = default;
  } settings;
  // Each pattern's real cut lines and ghost lines (same order), under a parent per pattern
  // that is shown only for the pizza's own. A line is cut when its object is active.
  std::array<engine::Ref<engine::GameObject>, kTypeCount> cutGroups;
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kTypeCount> cutSprites;
  std::array<engine::Ref<engine::GameObject>, kTypeCount> ghostCutGroups;
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kTypeCount> ghostCutSprites;
  // The cutter picture for each line.
  std::array<std::vector<engine::Sprite>, kTypeCount> cutterSprites;

  // The line that follows the finger from the swipe's start; stretched along its width.
  engine::Ref<engine::SpriteRenderer> movingGhostCutSprite;
  engine::Ref<engine::Transform> pizzaCutterPivot;
  engine::Ref<engine::SpriteRenderer> pizzaCutterSprite;
  engine::Ref<engine::SpriteRenderer> ninjaCutSprite;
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
  // The swipe is at the finger: its end, whether it makes a line, and the ghost stretched to it.
  void Follow(const engine::PointerEvent& e);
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
