#include "game/pizza/dough_input_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/kitchen/cook_postures.h"
#include "game/pizza/dough_arrow_ribbon.h"
#include "game/pizza/dough_poke_feedback.h"
#include "game/pizza/dough_start_target.h"
#include "game/pizza/pizza.h"
#include "game/pizza/touch_path.h"
#include "services/firebase_events_launcher.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kFillTime = 0.25f;

}  // namespace

std::vector<DoughMovements> DoughInputController::RandomSequence(int length) {
  length = std::clamp(length, 1, MAX_SEQUENCE_LENGTH);
  const int circles = (length + 4) / 5;
  std::vector<DoughMovements> sequence;
  for (int i = 0; i < length; ++i) {
    const bool circle = i >= length - circles;
    const int first = circle ? static_cast<int>(DoughMovements::cwCircle) : static_cast<int>(DoughMovements::up);
    const int count = circle ? 2 : 4;
    sequence.push_back(static_cast<DoughMovements>(engine::Random::Range(first, first + count)));
  }
  return sequence;
}

void DoughInputController::Start() {
  OnStartMovement.Subscribe(this, &DoughInputController::SendMoveStarted);
  OnEndMovement.Subscribe(this, &DoughInputController::SendMoveCompleted);

  for (int m = 0; m < kMovementCount; ++m)
    checks_[static_cast<size_t>(m)] = IsCircle(static_cast<DoughMovements>(m))
                                          ? CheckMoveFunc([this](Vector2 a, Vector2 b) { return CheckCircular(a, b); })
                                          : CheckMoveFunc([this](Vector2 a, Vector2 b) { return CheckLinear(a, b); });

  if (spritePivot) _originalPos = spritePivot->localPosition();
  if (_sprite2) _sprite2->SetEnabled(false);

  GameManager* game = GameManager::Instance();
  const bool tutorialDone = !game || game->IsTutorialDone(TutorialType::makePizza);
  if (tutorialDone && settings.randomizeSequence) {
    _movementSequence = RandomSequence(sequenceLength);
  } else if (settings.fixedSequence.empty()) {
    engine::Log::Error("Dough: no fixed sequence of moves; drawing one");
    _movementSequence = RandomSequence(sequenceLength);
  } else {
    _movementSequence = settings.fixedSequence;
  }
  sequenceLength = static_cast<int>(_movementSequence.size());
  started_ = true;

  NextArrow();
  InitMovement();
  if (arrowsGroup) {
    arrowsGroup->alpha = 0;
    engine::DOFade(arrowsGroup.get(), 1, 0.5f);
  }
  if (arcSprite) {
    arcSprite->color.a = 0;
    engine::DOFade(arcSprite.get(), 0.65f, 0.5f);
  }
}

void DoughInputController::InitMovement() {
  ++doughAttemps_;
  currentMovementType = _movementSequence[static_cast<size_t>(currentMovementSequenceIndex_)];
  AimWaypoints();
  ShowStart();
  OnStartMovement.Raise(this);
}

void DoughInputController::AimWaypoints() {
  const DoughMovementData& d = current();
  if (IsCircle(currentMovementType) || _linearMovementWaypoints.empty() || !_linearMovementWaypoints.front()) return;
  if (engine::Transform* parent = _linearMovementWaypoints.front()->parent())
    parent->SetLocalEulerAngles({0, 0, std::atan2(d.initDirection.y, d.initDirection.x) * engine::kRad2Deg});
}

// A circle may start anywhere outside the dead zone; its target sits on the top of that band.
Vector2 DoughInputController::startPoint() const {
  if (IsCircle(currentMovementType)) return centre() + Vector2(0, settings.circleDeadZone + startRadius());
  const engine::Transform* first = _linearMovementWaypoints.empty() ? nullptr : _linearMovementWaypoints.front().get();
  return first ? first->position().xy() : centre();
}

float DoughInputController::startRadius() const {
  const float reach = settings.touchRadius;
  if (IsCircle(currentMovementType))
    return std::max(0.0f, std::min(settings.strokeStartRadius, (reach - settings.circleDeadZone) / 2));
  return std::max(0.0f, std::min(settings.strokeStartRadius, reach - Vector2::Distance(startPoint(), centre())));
}

void DoughInputController::ShowStart() {
  if (startTarget) startTarget->ShowAt(startPoint(), startRadius());
}

void DoughInputController::HideStart() {
  if (startTarget) startTarget->Hide();
}

void DoughInputController::MissedStart() {
  if (startTarget) startTarget->Shake();
  AudioManager::Play("wrongStart", 0.6f);
}

void DoughInputController::SendMoveStarted(DoughInputController* c) {
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DoughMoveStartedEvent(DoughMovementName(c->currentMovementType), false);
}

void DoughInputController::SendMoveCompleted(DoughInputController* c) {
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance())
    analytics->DoughMoveCompletedEvent(DoughMovementName(c->currentMovementType), false);
}

Vector2 DoughInputController::centre() const { return transform()->position().xy(); }

PokeCheckResult DoughInputController::Check(Vector2 from, Vector2 to) {
  if (!started_ || finished_) return PokeCheckResult::none;
  return checks_[static_cast<size_t>(currentMovementType)](from, to);
}

bool DoughInputController::MoveReached() const {
  const int points = IsCircle(currentMovementType) ? std::max(1, settings.circleSectors)
                                                   : static_cast<int>(_linearMovementWaypoints.size());
  return currentMovement().currentPoint >= points;
}

// ---- Touches ----

void DoughInputController::OnPointerDown(const engine::PointerEvent& e) {
  _touchPos = lastTouch_ = e.worldPosition;
  const PokeCheckResult result = Check(_touchPos, _touchPos);
  if (result == PokeCheckResult::none) {
    if (started_ && !finished_) MissedStart();
    return;
  }
  _isCheckingMovement = true;
  HideStart();
  _touchPos = _touchStartPos = e.worldPosition;
  if (result == PokeCheckResult::poke && scalePivot) {
    engine::DOKill(scalePivot.get());
    engine::DOScale(scalePivot.get(), Vector3{settings.tapScale.x, settings.tapScale.y, 1}, 0.1f);
  } else if (result == PokeCheckResult::end) {
    NextMovement();
  }
}

void DoughInputController::OnDrag(const engine::PointerEvent& e) {
  if (!_isCheckingMovement) return;
  _touchPos = e.worldPosition;
  const PokeCheckResult result = Check(lastTouch_, _touchPos);
  lastTouch_ = _touchPos;
  if (result == PokeCheckResult::end) NextMovement();
}

void DoughInputController::OnPointerUp(const engine::PointerEvent& e) {
  if (_isCheckingMovement) {
    // A flick may reach the last points on its way to the lift: that still completes the move.
    _touchPos = e.worldPosition;
    PokeCheckResult result = Check(lastTouch_, _touchPos);
    if (result != PokeCheckResult::end && MoveReached()) result = Check(_touchPos, _touchPos);
    if (result == PokeCheckResult::end) NextMovement();
  }
  if (_isCheckingMovement) {
    ShowStart();
    sequenceSuccessStreak_ = 0;
    ++doughAttemps_;
    if (ribbon)
      ribbon->FillCurrent(0, kFillTime, [r = engine::Ref<DoughArrowRibbon>(ribbon)] {
        AudioManager::Play("XPDown", 2);
        if (r) r->PunchCurrent();
      });
  }
  _isCheckingMovement = false;
  if (scalePivot) {
    engine::DOKill(scalePivot.get(), true);
    engine::DOScale(scalePivot.get(), Vector3{1, 1, 1}, 0.1f);
  }
  if (currentMovementSequenceIndex_ < sequenceLength) current().Reset();
}

PokeCheckResult DoughInputController::CheckLinear(Vector2 from, Vector2 to) {
  DoughMovementData& d = current();
  const int count = static_cast<int>(_linearMovementWaypoints.size());
  if (d.currentPoint >= count) {
    if (ribbon) ribbon->FillCurrent(1, kFillTime);
    d.Reset();
    return PokeCheckResult::end;
  }
  if (d.firstTouch) {
    AimWaypoints();
    d.firstTouch = false;
  }
  auto at = [this](int i) { return _linearMovementWaypoints[static_cast<size_t>(i)]->position().xy(); };
  int reached = d.currentPoint;
  // The press is taken anywhere in the drawn start area; after it the path must pass each point.
  if (reached == 0) {
    if (!_linearMovementWaypoints.front() || Vector2::Distance(to, at(0)) >= startRadius())
      return PokeCheckResult::none;
    reached = 1;
  }
  while (reached < count && _linearMovementWaypoints[static_cast<size_t>(reached)] &&
         touch_path::Distance(at(reached), from, to) < settings.strokeRadius)
    ++reached;
  if (reached == d.currentPoint) return PokeCheckResult::none;
  d.currentPoint = reached;
  PokeFeedback(static_cast<float>(d.currentPoint) / static_cast<float>(count));
  AudioManager::Play("pokePizza", 1);
  return PokeCheckResult::poke;
}

PokeCheckResult DoughInputController::CheckCircular(Vector2 from, Vector2 touch) {
  DoughMovementData& d = current();
  const int sectors = std::max(1, settings.circleSectors);
  const float sector = 360.0f / static_cast<float>(sectors);
  if (d.currentPoint >= sectors) {
    if (ribbon) ribbon->FillCurrent(1, kFillTime);
    d.Reset();
    return PokeCheckResult::end;
  }
  const Vector2 rel = touch - centre();
  if (rel.magnitude() < settings.circleDeadZone) return PokeCheckResult::none;
  float a = std::atan2(rel.y, rel.x) * 57.29578f;
  if (a < 0) a += 360;
  if (d.firstTouch) {
    circularMovementAngle = 0;
    circularMovementStartAngle = a;
    circularSweep_ = 0;
    circularLastAngle_ = a;
    d.firstTouch = false;
  }
  // Positive in the required sense: clockwise turns lower the angle.
  const float before = circularSweep_;
  const float turned = -engine::Mathf::DeltaAngle(circularLastAngle_, a) * d.initDirection.x;
  circularSweep_ += turned;
  circularLastAngle_ = a;
  // Along a path that stays round the centre the sweep is taken every half sector, so a fast
  // finger passes each sector it crossed; a path through the dead zone is a jump, judged where
  // it lands.
  const bool jump = touch_path::Distance(centre(), from, touch) < settings.circleDeadZone;
  const int steps = jump ? 1 : std::max(1, static_cast<int>(std::ceil(std::fabs(turned) / (sector / 2))));
  float b = -1;
  for (int i = 1; i <= steps && d.currentPoint < sectors; ++i) {
    const float s = before + turned * static_cast<float>(i) / static_cast<float>(steps);
    if (s < circularMovementAngle || s >= circularMovementAngle + sector) continue;
    b = static_cast<float>(d.currentPoint) / static_cast<float>(sectors);
    ++d.currentPoint;
    circularMovementAngle += sector;
  }
  if (b < 0) return PokeCheckResult::none;
  PokeFeedback(b);
  AudioManager::PlayAt("pokePizza", 0.5f + 2 * std::min(b, 1.0f), 0.8f);  // higher further round
  return PokeCheckResult::poke;
}

void DoughInputController::PokeFeedback(float fill) {
  if (ribbon) ribbon->FillCurrent(fill, kFillTime);
  if (pokeFeedback) {
    pokeFeedback->Puff(_touchPos, 10);
    pokeFeedback->Pop({0.1f, 0.1f, 0}, 0.1f);
  }
}

// ---- Moves ----

void DoughInputController::NextMovement() {
  OnEndMovement.Raise(this);
  ++currentMovementSequenceIndex_;
  ++sequenceSuccessStreak_;
  _isCheckingMovement = false;
  HideStart();
  if (pokeFeedback) pokeFeedback->Pop({0.2f, 0.2f, 0}, 0.2f);

  const Vector2 range = settings.successPitchRange;
  lastSuccessPitch_ = range.x + (range.y - range.x) * static_cast<float>(sequenceSuccessStreak_) /
                                    static_cast<float>(std::max(1, sequenceLength));
  AudioManager::PlayAt("winScreen", lastSuccessPitch_, 0.75f);

  if (currentMovementSequenceIndex_ >= sequenceLength) {
    FinishDough();
    return;
  }

  if (pokeFeedback) pokeFeedback->Puff(20);
  const int i = currentMovementSequenceIndex_;
  engine::Sprite picture;
  if (!spriteFases.empty())
    picture = spriteFases[std::min(spriteFases.size() - 1,
                                   static_cast<size_t>(i * static_cast<int>(spriteFases.size()) / sequenceLength))];
  phaseSequence_.Kill(true);
  phaseSequence_ = engine::Tweens::Sequence().SetTarget(this);
  phaseSequence_.AppendCallback([this, picture] {
    InitMovement();
    if (_sprite2) {
      _sprite2->sprite = picture;
      _sprite2->color.a = 0;
      _sprite2->SetEnabled(true);
    }
  });
  if (_sprite2)
    phaseSequence_.Append(
        engine::DOFade(_sprite2.get(), 1, settings.timeBetweenMovements).SetEase(engine::Ease::OutQuad));
  if (_sprite1)
    phaseSequence_.Join(engine::DOFade(_sprite1.get(), 0, settings.timeBetweenMovements).SetEase(engine::Ease::InQuad));
  phaseSequence_.AppendCallback([this, picture] {
    if (_sprite2) _sprite2->SetEnabled(false);
    if (_sprite1) {
      _sprite1->sprite = picture;
      _sprite1->color.a = 1;
    }
    NextArrow();
  });
}

void DoughInputController::FinishDough() {
  finished_ = true;
  if (pizza) pizza->PlayHeartParticles();
  if (GameManager* game = GameManager::Instance())
    if (game->cook) game->cook->AnimAlegre();
  AudioManager::Play("woohoo", 1);
  if (doughCollider) doughCollider->SetEnabled(false);
  if (pizza) pizza->EndDough();
  if (FirebaseEventsLauncher* analytics = FirebaseEventsLauncher::Instance()) analytics->DoughFailRateEvent(FailRate());
}

float DoughInputController::FailRate() const {
  if (sequenceLength <= 0) return 0;
  return static_cast<float>(doughAttemps_ - sequenceLength) * 100.0f / static_cast<float>(sequenceLength);
}

void DoughInputController::NextArrow() {
  if (!ribbon) return;
  const int i = currentMovementSequenceIndex_;
  auto arrowAt = [this](int index) -> const DoughMovementData::Arrow* {
    if (index < 0 || index >= sequenceLength) return nullptr;
    return &_movements[static_cast<size_t>(_movementSequence[static_cast<size_t>(index)])].arrow;
  };
  ribbon->NextArrow({arrowAt(i - 2), arrowAt(i - 1), arrowAt(i), arrowAt(i + 1)});
}

engine::Tween DoughInputController::EndSequence(engine::SpriteRenderer* pizzaSprite) {
  engine::Tween seq = engine::Tweens::Sequence();
  engine::Ref<engine::SpriteRenderer> target = pizzaSprite;
  seq.AppendCallback([target] {
    if (!target) return;
    target->color.a = 0;
    target->SetEnabled(true);
  });
  const float t = settings.timeBetweenMovements;
  if (pizzaSprite)
    seq.Append(engine::DOFade(pizzaSprite, 1, t).SetEase(engine::Ease::OutQuad));
  else
    seq.AppendInterval(t);
  if (_sprite1) seq.Join(engine::DOFade(_sprite1.get(), 0, t).SetEase(engine::Ease::InQuad));
  if (arrowsGroup) seq.Join(engine::DOFade(arrowsGroup.get(), 0, t));
  if (arcSprite) seq.Join(engine::DOFade(arcSprite.get(), 0, t));
  return seq;
}

// ---- Frame ----

void DoughInputController::Update() {
  if (!spritePivot) return;
  engine::Transform* parent = spritePivot->parent();
  const Vector3 rest = parent ? parent->TransformPoint(_originalPos) : _originalPos;
  Vector3 target = rest;
  float rate = settings.returnRate;
  if (_isCheckingMovement) {
    Vector2 offset = _touchPos - _touchStartPos;
    if (offset.magnitude() > settings.dragMaxDistance) offset = offset.normalized() * settings.dragMaxDistance;
    target = rest + Vector3(offset.x, offset.y, 0);
    rate = settings.dragRate;
  }
  const Vector3 at = spritePivot->position();
  spritePivot->SetPosition(Vector3::LerpUnclamped(at, target, engine::Mathf::Clamp01(rate)));
}

void DoughInputController::OnDestroy() { phaseSequence_.Kill(); }

}  // namespace Vorozedo
