#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Warns that a call on a tween nested in a sequence was ignored.
void WarnNested(const char* what, const char* why) {
  Log::Warning(std::string("Tween::") + what + ": the tween is inside a sequence; " + why);
}

}  // namespace

TweenRecord* Tween::Live() const { return TweenManager::Get().Find(index_, generation_); }

const TweenRecord* Tween::Seen() const { return TweenManager::Get().Peek(index_, generation_); }

TweenRecord* Tween::TopLevel(const char* what) const {
  TweenRecord* r = Live();
  if (r && r->parent) {
    WarnNested(what, "control it through its sequence");
    return nullptr;
  }
  return r;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = Live()) {
    r->settings.ease = ease;
    r->settings.customEase = nullptr;
  }
  return *this;
}

Tween Tween::SetEase(EaseFunction curve) const {
  if (TweenRecord* r = Live()) r->settings.customEase = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  TweenRecord* r = Live();
  if (r && r->parent)
    WarnNested("SetDelay", "its length is fixed there");
  else if (r)
    r->settings.delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  TweenRecord* r = Live();
  if (r && r->parent) {
    WarnNested("SetLoops", "its length is fixed there");
  } else if (r) {
    r->settings.loops = loops < 0 ? -1 : std::max(loops, 1);
    r->settings.loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
  TweenRecord* r = Live();
  if (r && r->parent)
    WarnNested("SetUpdate", "it runs on its sequence's time");
  else if (r)
    r->settings.unscaled = unscaled;
  return *this;
}

Tween Tween::SetTarget(const Object* target) const {
  if (TweenRecord* r = Live()) r->settings.target = Object::HandleOf(target);
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (TweenRecord* r = Live()) r->settings.relative = relative;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (TweenRecord* r = Live()) r->settings.autoKill = autoKill;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (TweenRecord* r = Live()) r->on.start = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (TweenRecord* r = Live()) r->on.update = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  if (TweenRecord* r = Live()) r->on.stepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenRecord* r = Live()) r->on.complete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
  if (TweenRecord* r = Live()) r->on.kill = std::move(callback);
  return *this;
}

Tween Tween::Append(Tween tween) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "Append")) m.Adopt(*r, tween, r->duration, "Append");
  return *this;
}

Tween Tween::Join(Tween tween) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "Join")) m.Adopt(*r, tween, r->stepStart, "Join");
  return *this;
}

Tween Tween::Insert(float time, Tween tween) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "Insert")) m.Adopt(*r, tween, std::max(0.0f, time), "Insert");
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "AppendInterval")) {
    r->stepStart = r->duration;
    r->AddTweener(r->duration, std::max(0.0f, seconds), IntervalTweener{});
  }
  return *this;
}

Tween Tween::PrependInterval(float seconds) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "PrependInterval")) {
    const double shift = std::max(0.0f, seconds);
    for (Tweener& t : r->tweeners) t.start += shift;
    r->stepStart += shift;
    r->duration += shift;
    r->AddTweener(0, shift, IntervalTweener{});
  }
  return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "AppendCallback")) {
    r->stepStart = r->duration;
    r->AddTweener(r->duration, 0, CallbackTweener{std::move(callback)});
  }
  return *this;
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const {
  TweenManager& m = TweenManager::Get();
  if (TweenRecord* r = Live(); r && m.CanExtend(*r, "InsertCallback")) {
    r->stepStart = std::max(0.0f, time);
    r->AddTweener(r->stepStart, 0, CallbackTweener{std::move(callback)});
  }
  return *this;
}

void Tween::Kill(bool complete) const {
  if (TweenRecord* r = TopLevel("Kill")) TweenManager::Get().Kill(*r, complete);
}

void Tween::Complete() const {
  if (TweenRecord* r = TopLevel("Complete")) TweenManager::Get().Complete(*r);
}

void Tween::Pause() const {
  if (TweenRecord* r = TopLevel("Pause")) TweenManager::Get().Pause(*r);
}

void Tween::Play() const {
  if (TweenRecord* r = TopLevel("Play")) r->state.paused = false;
}

void Tween::Restart() const {
  if (TweenRecord* r = TopLevel("Restart")) TweenManager::Get().Restart(*r);
}

bool Tween::IsActive() const { return Seen() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenRecord* r = Seen();
  if (!r) return false;
  const TweenRecord& root = r->Root();
  return !root.state.paused && !root.state.completed && !r->state.completed;
}

float Tween::Elapsed() const {
  const TweenRecord* r = Live();
  return r ? static_cast<float>(r->Elapsed()) : 0.0f;
}

float Tween::Duration() const {
  const TweenRecord* r = Seen();
  if (!r) return 0;
  return r->settings.loops < 0 ? std::numeric_limits<float>::infinity()
                               : static_cast<float>(r->settings.loops * r->duration);
}

}  // namespace engine
