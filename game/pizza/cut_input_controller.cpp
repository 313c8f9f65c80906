#include "game/pizza/cut_input_controller.h"

#include <cmath>
#include <string>

#include "engine/core/keyframes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/kitchen/camera_shake.h"
#include "game/pizza/pizza.h"
#include "shell/audio_manager.h"

namespace Vorozedo {

using engine::Color;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kValidityTime = 0.25f;
constexpr float kRejectFadeTime = 0.5f;
constexpr float kRevealTime = 0.25f;

Color Transparent(Color c) { return {c.r, c.g, c.b, 0}; }

void SetActive(SpriteRenderer* r, bool on) {
  if (r) r->gameObject()->SetActive(on);
}

// An ease through SAMPLES, taken at even steps of the time from 0 to 1.
engine::EaseFunction Curve(const std::vector<float>& samples) {
  engine::Keyframes<float> keys;
  const float step = 1.0f / static_cast<float>(samples.size() - 1);
  for (size_t i = 0; i < samples.size(); ++i) keys.Add(static_cast<float>(i) * step, samples[i]);
  return [keys](float t) { return keys.Evaluate(t); };
}

}  // namespace

void CutInputController::Awake() { SetCutType(static_cast<CutType>(engine::Random::Range(0, kTypeCount))); }

void CutInputController::SetCutType(CutType type) {
  if (static_cast<int>(type) < 0 || static_cast<int>(type) >= kTypeCount) {
    engine::Log::Warning("CutInputController: no cut pattern " + std::to_string(static_cast<int>(type)) +
                         "; keeping the one it has");
    return;
  }
  confirmation_.Kill(false);
  currentCutType = type;
  startCutArea = -1;
  cutSpriteIdx = -1;
  if (_collider) _collider->SetEnabled(true);
  ShowOnly(cutGroups);
  ShowOnly(ghostCutGroups);
  for (int i = 0; i < lineCount(); ++i) {
    if (SpriteRenderer* line = Line(i)) {
      line->color = Transparent(Color::white());
      SetActive(line, false);
    }
    if (SpriteRenderer* ghost = Ghost(i)) {
      ghost->color = settings.ghostColor;
      SetActive(ghost, true);
    }
  }
  SetActive(movingGhostCutSprite.get(), false);
  for (SpriteRenderer* r : {pizzaCutterSprite.get(), ninjaCutSprite.get()}) {
    if (!r) continue;
    r->color = Transparent(r->color);
    SetActive(r, false);
  }
}

void CutInputController::OnDestroy() { confirmation_.Kill(false); }

void CutInputController::ShowOnly(const std::array<engine::Ref<engine::GameObject>, kTypeCount>& groups) const {
  for (int t = 0; t < kTypeCount; ++t)
    if (engine::GameObject* g = groups[static_cast<size_t>(t)].get())
      g->SetActive(t == static_cast<int>(currentCutType));
}

int CutInputController::lineCount() const {
  if (currentCutType == CutType::Count) return 0;
  return static_cast<int>(cutSprites[static_cast<size_t>(currentCutType)].size());
}

SpriteRenderer* CutInputController::Line(int line) const {
  if (line < 0 || line >= lineCount()) return nullptr;
  return cutSprites[static_cast<size_t>(currentCutType)][static_cast<size_t>(line)].get();
}

SpriteRenderer* CutInputController::Ghost(int line) const {
  if (currentCutType == CutType::Count || line < 0) return nullptr;
  const auto& ghosts = ghostCutSprites[static_cast<size_t>(currentCutType)];
  return static_cast<size_t>(line) < ghosts.size() ? ghosts[static_cast<size_t>(line)].get() : nullptr;
}

bool CutInputController::IsLineCut(int line) const {
  SpriteRenderer* r = Line(line);
  return r && r->gameObject()->activeSelf();
}

int CutInputController::cutLineCount() const {
  int cut = 0;
  for (int i = 0; i < lineCount(); ++i) cut += IsLineCut(i) ? 1 : 0;
  return cut;
}

// ---- Geometry ----

bool CutInputController::IsInsidePizza(Vector2 worldPoint) const {
  const Vector3 local = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
  const Vector2 radii = settings.ellipseRadii;
  if (radii.x <= 0 || radii.y <= 0) return false;
  const float x = local.x / radii.x;
  const float y = local.y / radii.y;
  return x * x + y * y <= 1;
}

int CutInputController::AreaOfAngle(const std::vector<float>& thresholds, float degrees) {
  if (thresholds.empty()) return 0;
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  // The area that starts last runs on past 360 up to the first one.
  if (a < thresholds.front()) a += 360;
  for (size_t i = 0; i + 1 < thresholds.size(); ++i)
    if (a < thresholds[i + 1]) return static_cast<int>(i);
  return static_cast<int>(thresholds.size()) - 1;
}

int CutInputController::GetCurrentArea(Vector2 worldPoint) const {
  if (currentCutType == CutType::Count) return 0;
  const Vector3 local = transform()->InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
  return AreaOfAngle(settings.thresholds[static_cast<size_t>(currentCutType)],
                     std::atan2(local.y, local.x) * engine::kRad2Deg);
}

int CutInputController::OppositeArea(int area) const {
  if (currentCutType == CutType::Count) return area;
  const int count = cutAreaCount[static_cast<size_t>(currentCutType)];
  return (area + count / 2) % count;
}

// ---- Swipes ----

void CutInputController::OnPointerDown(const engine::PointerEvent& e) {
  cutSpriteIdx = -1;
  isValidCut_ = false;
  if (IsInsidePizza(e.worldPosition) || lineCount() == 0) return;
  startCutPos = {e.worldPosition.x, e.worldPosition.y, transform()->position().z};
  endCutPos = startCutPos;
  startCutArea = GetCurrentArea(e.worldPosition);
  // Areas a and a + count / 2 are the two ends of line a.
  cutSpriteIdx = startCutArea % lineCount();
}

void CutInputController::OnDrag(const engine::PointerEvent& e) {
  if (!isCutting()) return;
  Follow(e);
}

void CutInputController::Follow(const engine::PointerEvent& e) {
  endCutPos = {e.worldPosition.x, e.worldPosition.y, startCutPos.z};
  isValidCut_ = !IsInsidePizza(e.worldPosition) && GetCurrentArea(e.worldPosition) == OppositeArea(startCutArea) &&
                !IsLineCut(cutSpriteIdx);
  StretchMovingGhost(e.worldPosition);
  if (isValidCut_ != prevValidCutValue) ShowValidity(isValidCut_);
}

void CutInputController::OnPointerUp(const engine::PointerEvent& e) {
  if (!isCutting()) return;
  // A fast swipe may bring no move past the pizza: where the finger lifts ends the line.
  Follow(e);
  if (isValidCut_) {
    ConfirmCut();
  } else {
    AudioManager::Play("XPDown", 2);
    if (SpriteRenderer* ghost = Ghost(cutSpriteIdx)) engine::DOColor(ghost, settings.ghostColor, kRejectFadeTime);
  }
  isValidCut_ = false;
  prevValidCutValue = true;
  startCutArea = -1;
  SetActive(movingGhostCutSprite.get(), false);
}

void CutInputController::StretchMovingGhost(Vector2 to) {
  SpriteRenderer* ghost = movingGhostCutSprite.get();
  if (!ghost) return;
  SetActive(ghost, true);
  const Vector2 from = startCutPos.xy();
  const Vector2 d = to - from;
  const float scale = ghost->transform()->lossyScale().x;
  const float height = ghost->drawSize().y;
  ghost->size = {scale > 0 ? d.magnitude() / scale : 0, height};
  const Vector2 mid = (from + to) * 0.5f;
  ghost->transform()->SetPosition({mid.x, mid.y, startCutPos.z});
  ghost->transform()->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
}

void CutInputController::ShowValidity(bool valid) {
  prevValidCutValue = valid;
  if (SpriteRenderer* ghost = Ghost(cutSpriteIdx)) {
    engine::DOKill(ghost, false);
    engine::DOColor(ghost, valid ? settings.validColor : settings.invalidColor, kValidityTime);
    engine::DOKill(ghost->transform(), true);
    engine::DOPunchScale(ghost->transform(), {0, valid ? 2.0f : 0.5f, 0}, kValidityTime, 10, 1);
  }
  if (SpriteRenderer* moving = movingGhostCutSprite.get()) {
    engine::DOKill(moving, false);
    engine::DOColor(moving, valid ? settings.validColor : Color::white(), kValidityTime);
  }
}

// ---- Confirmation ----

void CutInputController::ConfirmCut() {
  const int line = cutSpriteIdx;
  const size_t type = static_cast<size_t>(currentCutType);
  if (pizzaCutterSprite) {
    const std::vector<engine::Sprite>& cutters = cutterSprites[type];
    if (static_cast<size_t>(line) < cutters.size()) pizzaCutterSprite->sprite = cutters[static_cast<size_t>(line)];
    pizzaCutterSprite->flipX = (endCutPos.x - startCutPos.x) * (endCutPos.y - startCutPos.y) > 0;
  }
  confirmation_.Complete();

  // At once: the cutter at the swipe's start, the line counted as cut, the slash laid on it.
  if (pizzaCutterPivot) pizzaCutterPivot->SetPosition(startCutPos);
  SetActive(pizzaCutterSprite.get(), true);
  SpriteRenderer* cut = Line(line);
  SetActive(cut, true);
  SpriteRenderer* slash = ninjaCutSprite.get();
  if (slash && cut) {
    SetActive(slash, true);
    slash->transform()->SetPosition(cut->transform()->position());
    slash->transform()->SetEulerAngles(cut->transform()->eulerAngles());
    if (SpriteRenderer* moving = movingGhostCutSprite.get())
      slash->size = {moving->size.x * 1.05f, moving->drawSize().y * 2.3f};
  }

  const Timing& t = timing;
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(this);
  if (SpriteRenderer* cutter = pizzaCutterSprite.get()) {
    seq.Insert(0, engine::DOFade(cutter, 1, t.cutterFadeIn));
    seq.Insert(t.travelEnd, engine::DOFade(cutter, 0, t.end - t.travelEnd));
  }
  if (engine::Transform* pivot = pizzaCutterPivot.get()) {
    engine::Tween travel = engine::DOMove(pivot, endCutPos, t.travelEnd - t.cutterFadeIn);
    if (settings.cutterCurve.size() >= 2)
      travel.SetEase(Curve(settings.cutterCurve));
    else
      travel.SetEase(engine::Ease::InOutCubic);
    seq.Insert(t.cutterFadeIn, travel);
  }
  if (slash) {
    seq.Insert(t.slashIn, engine::DOFade(slash, 1, t.slashInEnd - t.slashIn));
    seq.Insert(t.travelEnd, engine::DOFade(slash, 0, t.end - t.travelEnd));
  }
  seq.InsertCallback(t.slashInEnd, [] {
    AudioManager::Play("screenChange");
    AudioManager::Play("selectSauce");
    GameManager* game = GameManager::Instance();
    if (game && game->cameraShake) game->cameraShake->SetEnabled(true);
  });
  if (cut) seq.Insert(t.lineReveal, engine::DOColor(cut, Color::white(), kRevealTime));
  engine::Ref<SpriteRenderer> ghostRef = Ghost(line);
  if (SpriteRenderer* ghost = ghostRef.get()) {
    engine::DOKill(ghost, false);
    seq.Insert(t.lineReveal, engine::DOFade(ghost, 0, kRevealTime));
    seq.InsertCallback(t.lineReveal + kRevealTime, [ghostRef] { SetActive(ghostRef.get(), false); });
  }
  seq.InsertCallback(t.end, [] {});  // the sequence lasts to its end whatever parts are missing
  // Also where a new cut completes this one early: completing skips the steps on the way.
  seq.OnComplete([this, ghostRef] {
    SetActive(ghostRef.get(), false);
    FinishCut();
  });
  confirmation_ = seq;
}

void CutInputController::FinishCut() {
  SetActive(pizzaCutterSprite.get(), false);
  SetActive(ninjaCutSprite.get(), false);
  if (cutLineCount() < lineCount()) {
    OnCut.Raise(this);
    return;
  }
  if (_collider) _collider->SetEnabled(false);
  if (pizza) pizza->EndCutPhase();
}

}  // namespace Vorozedo
