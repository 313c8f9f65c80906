// The dough station: asks for a sequence of strokes and circles on the dough, checks each
// touch against the current move, gives feedback per point reached and per move done, and
// tells the pizza when the dough is shaped.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/art/sprite.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/i_drag_handler.h"
#include "engine/input/i_pointer_down_handler.h"
#include "engine/input/i_pointer_up_handler.h"
#include "engine/tween/tween.h"
#include "game/core/game_types.h"
#include "game/pizza/dough_movement_data.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorozedo {

class DoughArrowRibbon;
class DoughPokeFeedback;
class DoughStartTarget;
class Pizza;

// What a touch did to the current move.
enum class PokeCheckResult { none = 0, poke = 1, end = 2 };

class DoughInputController : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
 public:
  static constexpr int MAX_SEQUENCE_LENGTH = 10;
  static constexpr int kMovementCount = static_cast<int>(DoughMovements::Count);
  // Judges the finger's path since the last pointer event, FROM to TO, in world units.
  using CheckMoveFunc = std::function<PokeCheckResult(engine::Vector2 from, engine::Vector2 to)>;

  // Each carries the controller.
  engine::Event<DoughInputController*> OnStartMovement;
  engine::Event<DoughInputController*> OnEndMovement;

  // The designer's values (content/data/dough.json).
  struct Settings {
    // World units along a stroke's direction from the dough's centre, in order: the points a
    // stroke passes. The builder places the stroke's waypoints by them.
    std::vector<float> strokeWaypoints{-2.2f, -1.1f, 0, 1.1f, 2.2f};
    // World units: how near each stroke point the finger's path must come.
    float strokeRadius = 0.9f;
    // World units round a stroke's first point where its press is taken: a fingertip (about
    // 9 mm, some 60 px on a 540 px wide phone) all round the drawn start. The start target is
    // drawn this big; circles show theirs this big just outside the dead zone.
    float strokeStartRadius = 1.7f;
    // World units round the centre that take touches at all (the dough's collider). A start
    // target is drawn no bigger than fits inside it.
    float touchRadius = 3.9f;
    // A circle is made sector by sector, this many round.
    int circleSectors = 8;
    // World units round the centre where a circle's touches count for nothing.
    float circleDeadZone = 1.0f;
    // Once the pizza tutorial is done, sequences are drawn at random instead of the fixed one.
    bool randomizeSequence = true;
    std::vector<DoughMovements> fixedSequence{DoughMovements::down,     DoughMovements::up,
                                              DoughMovements::right,    DoughMovements::left,
                                              DoughMovements::cwCircle, DoughMovements::ccwCircle};
    // World units the picture follows the finger at most; 0 to 1, the share of the way it
    // goes per frame towards the finger and back to rest.
    float dragMaxDistance = 0.35f;
    float dragRate = 0.25f;
    float returnRate = 0.15f;
    // The picture's scale while a move is being made.
    engine::Vector2 tapScale{0.94f, 0.94f};
    // Seconds of the change of picture between moves.
    float timeBetweenMovements = 0.3f;
    // Pitch of the success sound after the first move and after the last.
    engine::Vector2 successPitchRange{0.8f, 1.6f};
  };
  Settings settings;

  // Per move: its arrow and direction, and the attempt being made.
  std::array<DoughMovementData, kMovementCount> _movements;
  // The points of a stroke in order, all under one parent that is turned per move.
  std::vector<engine::Ref<engine::Transform>> _linearMovementWaypoints;
  // Moves to make; set by the pizza from the rolls upgrade.
  int sequenceLength = MAX_SEQUENCE_LENGTH;
  // The dough pictures from raw to shaped, one per stretch of the sequence.
  std::vector<engine::Sprite> spriteFases;

  // Scene parts.
  engine::Ref<Pizza> pizza;
  engine::Ref<DoughArrowRibbon> ribbon;
  engine::Ref<DoughPokeFeedback> pokeFeedback;
  engine::Ref<DoughStartTarget> startTarget;
  // Follows the finger a little; the scale pivot under it shrinks while a move is made.
  engine::Ref<engine::Transform> spritePivot;
  engine::Ref<engine::Transform> scalePivot;
  engine::Ref<engine::SpriteRenderer> _sprite1;
  engine::Ref<engine::SpriteRenderer> _sprite2;
  engine::Ref<engine::Collider2D> doughCollider;
  engine::Ref<engine::SpriteRenderer> arcSprite;
  engine::Ref<engine::CanvasGroup> arrowsGroup;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // The fade from the dough to the finished base on PIZZA_SPRITE; the pizza extends it.
  engine::Tween EndSequence(engine::SpriteRenderer* pizzaSprite);

  // Read by the tutorial to point along the current move.
  const std::array<DoughMovementData, kMovementCount>& movements() const { return _movements; }
  const std::vector<engine::Ref<engine::Transform>>& linearMovementWaypoints() const {
    return _linearMovementWaypoints;
  }
  // The sequence being made: the fixed one, or one drawn at random.
  const std::vector<DoughMovements>& movementSequence() const { return _movementSequence; }
  DoughMovements currentMovementType = DoughMovements::up;

  // The default analytics listeners; the tutorial may swap them for its own.
  void SendMoveStarted(DoughInputController* controller);
  void SendMoveCompleted(DoughInputController* controller);

  int currentMovementSequenceIndex() const { return currentMovementSequenceIndex_; }
  int doughAttemps() const { return doughAttemps_; }
  int sequenceSuccessStreak() const { return sequenceSuccessStreak_; }
  bool isCheckingMovement() const { return _isCheckingMovement; }
  const DoughMovementData& currentMovement() const { return _movements[static_cast<size_t>(currentMovementType)]; }
  // Failed attempts per move, in percent of the sequence length.
  float FailRate() const;
  // The pitch the last completed move's success sound asked for.
  float lastSuccessPitch() const { return lastSuccessPitch_; }
  // The world centre of the circles and the sense of the current one; the stroke's points.
  engine::Vector2 centre() const;
  // Where the current move's press is taken: the middle of its start target.
  engine::Vector2 startPoint() const;
  // World units round it in which that press is taken, as drawn.
  float startRadius() const;

  // A random sequence of LENGTH moves: strokes, then ceil(LENGTH / 5) circles.
  static std::vector<DoughMovements> RandomSequence(int length);
  static bool IsCircle(DoughMovements m) { return m == DoughMovements::cwCircle || m == DoughMovements::ccwCircle; }

 private:
  PokeCheckResult CheckLinear(engine::Vector2 from, engine::Vector2 to);
  PokeCheckResult CheckCircular(engine::Vector2 from, engine::Vector2 to);
  PokeCheckResult Check(engine::Vector2 from, engine::Vector2 to);
  // Every point of the current move is reached; the next check ends it.
  bool MoveReached() const;
  // Turns the stroke's points to the current move's direction.
  void AimWaypoints();
  void ShowStart();
  void HideStart();
  void MissedStart();
  void InitMovement();
  void NextMovement();
  void NextArrow();
  void PokeFeedback(float fill);
  void FinishDough();
  DoughMovementData& current() { return _movements[static_cast<size_t>(currentMovementType)]; }

  std::array<CheckMoveFunc, kMovementCount> checks_;
  std::vector<DoughMovements> _movementSequence;
  bool _isCheckingMovement = false;
  engine::Vector2 _touchPos{};
  engine::Vector2 _touchStartPos{};
  // The finger's position at the previous pointer event: the start of the path judged next.
  engine::Vector2 lastTouch_{};
  engine::Vector3 _originalPos{};
  int currentMovementSequenceIndex_ = 0;
  int doughAttemps_ = 0;
  int sequenceSuccessStreak_ = 0;
  float circularMovementAngle = 0;
  float circularMovementStartAngle = 0;
  // The angle swept since the attempt's first touch, followed event by event so that a finger
  // turning the wrong way goes negative instead of wrapping round to the far sectors.
  float circularSweep_ = 0;
  float circularLastAngle_ = 0;
  float lastSuccessPitch_ = 0;
  bool started_ = false;
  bool finished_ = false;
  engine::Tween phaseSequence_;
};

}  // namespace Vorozedo
