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
#include "game/pizza/pizza.h"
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
                                          ? CheckMoveFunc([this](Vector2 p) { return CheckCircular(p); })
                                          : CheckMoveFunc([this](Vector2 p) { return CheckLinear(p); });

  if (spritePivot) _originalPos = spritePivot->localPosition();
  if (_sprite2) _sprite2->SetEnabled(false);

  GameManager* game = GameManager::Instance();
  const bool tutorialDone = !game || game->IsTutorialDone(TutorialType::makePizza);
  if (tutorialDone && randomizeSequence) {
    _movementSequence = RandomSequence(sequenceLength);
  } else if (_movementSequence.empty()) {
    engine::Log::Error("Dough: no fixed sequence of moves; drawing one");
    _movementSequence = RandomSequence(sequenceLength);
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
  OnStartMovement.Raise(this);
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

PokeCheckResult DoughInputController::Check(Vector2 touch) {
  if (!started_ || finished_) return PokeCheckResult::none;
  return checks_[static_cast<size_t>(currentMovementType)](touch);
}

// ---- Touches ----

void DoughInputController::OnPointerDown(const engine::PointerEvent& e) {
  _touchPos = e.worldPosition;
  const PokeCheckResult result = Check(_touchPos);
  if (result == PokeCheckResult::none) return;
  _isCheckingMovement = true;
  _touchPos = _touchStartPos = e.worldPosition;
  if (result == PokeCheckResult::poke && scalePivot) {
    engine::DOKill(scalePivot.get());
    engine::DOScale(scalePivot.get(), _tapScale, 0.1f);
  } else if (result == PokeCheckResult::end) {
    NextMovement();
  }
}

void DoughInputController::OnDrag(const engine::PointerEvent& e) {
  if (!_isCheckingMovement) return;
  _touchPos = e.worldPosition;
  if (Check(_touchPos) == PokeCheckResult::end) NextMovement();
}

void DoughInputController::OnPointerUp(const engine::PointerEvent&) {
  if (_isCheckingMovement) {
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

PokeCheckResult DoughInputController::CheckLinear(Vector2 touch) {
  DoughMovementData& d = current();
  const int count = static_cast<int>(_linearMovementWaypoints.size());
  if (d.currentPoint >= count) {
    if (ribbon) ribbon->FillCurrent(1, kFillTime);
    d.Reset();
    return PokeCheckResult::end;
  }
  if (d.firstTouch) {
    if (engine::Transform* parent =
            _linearMovementWaypoints.front() ? _linearMovementWaypoints.front()->parent() : nullptr)
      parent->SetLocalEulerAngles({0, 0, std::atan2(d.initDirection.y, d.initDirection.x) * engine::kRad2Deg});
    d.firstTouch = false;
  }
  const engine::Transform* next = _linearMovementWaypoints[static_cast<size_t>(d.currentPoint)].get();
  if (!next || Vector2::Distance(touch, next->position().xy()) >= d.pointDetectionRadius) return PokeCheckResult::none;
  ++d.currentPoint;
  PokeFeedback(static_cast<float>(d.currentPoint) / static_cast<float>(count));
  AudioManager::Play("pokePizza", 1);
  return PokeCheckResult::poke;
}

PokeCheckResult DoughInputController::CheckCircular(Vector2 touch) {
  DoughMovementData& d = current();
  const int sectors = std::max(1, circularMovementWaypointCount);
  const float sector = 360.0f / static_cast<float>(sectors);
  if (d.currentPoint >= sectors) {
    if (ribbon) ribbon->FillCurrent(1, kFillTime);
    d.Reset();
    return PokeCheckResult::end;
  }
  const Vector2 rel = touch - centre();
  if (rel.magnitude() < d.pointDetectionRadius) return PokeCheckResult::none;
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
  circularSweep_ -= engine::Mathf::DeltaAngle(circularLastAngle_, a) * d.initDirection.x;
  circularLastAngle_ = a;
  const float s = circularSweep_;
  if (s < circularMovementAngle || s >= circularMovementAngle + sector) return PokeCheckResult::none;
  const float b = static_cast<float>(d.currentPoint) / static_cast<float>(sectors);
  PokeFeedback(b);
  AudioManager::PlayAt("pokePizza", b < 0 ? 0.5f : 0.5f + 2 * std::min(b, 1.0f), 0.8f);  // higher further round
  ++d.currentPoint;
  circularMovementAngle += sector;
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
  if (pokeFeedback) pokeFeedback->Pop({0.2f, 0.2f, 0}, 0.2f);

  const Vector2 range = sequenceSuccessPitchRange;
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
    phaseSequence_.Append(engine::DOFade(_sprite2.get(), 1, timeBetweenMovements).SetEase(engine::Ease::OutQuad));
  if (_sprite1)
    phaseSequence_.Join(engine::DOFade(_sprite1.get(), 0, timeBetweenMovements).SetEase(engine::Ease::InQuad));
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
  const float t = timeBetweenMovements;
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
  float rate = vuelveOriginalPosRate;
  if (_isCheckingMovement) {
    Vector2 offset = _touchPos - _touchStartPos;
    if (offset.magnitude() > arrastraMaxDist) offset = offset.normalized() * arrastraMaxDist;
    target = rest + Vector3(offset.x, offset.y, 0);
    rate = arrastraRate;
  }
  const Vector3 at = spritePivot->position();
  spritePivot->SetPosition(Vector3::LerpUnclamped(at, target, engine::Mathf::Clamp01(rate)));
}

void DoughInputController::OnDestroy() { phaseSequence_.Kill(); }

}  // namespace Vorozedo
