#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject::MarkStructureChanged();
  if (awoken_) RefreshEnabledState();
}

void Component::RefreshEnabledState() {
  bool want = enabled_ && awoken_ && !destroyed_ && gameObject_->activeInHierarchy();
  if (want && !enabledState_) {
    enabledState_ = true;
    OnEnable();
    if (!started_) Engine::Get().QueueStart(this);
  } else if (!want && enabledState_) {
    enabledState_ = false;
    if (auto& hook = Engine::Get().disableHook) hook(this);
    OnDisable();
    Engine::Get().routines().StopOwner(handle());
  }
}

uint64_t Component::Invoke(float delay, std::function<void()> fn) {
  return Engine::Get().AddInvoke(handle(), delay, 0, std::move(fn));
}

uint64_t Component::InvokeRepeating(float delay, float rate, std::function<void()> fn) {
  return Engine::Get().AddInvoke(handle(), delay, rate > 0 ? rate : 0.0001f, std::move(fn));
}

void Component::CancelInvoke() { Engine::Get().CancelInvokes(handle()); }
void Component::CancelInvoke(uint64_t id) { Engine::Get().CancelInvoke(id); }
bool Component::IsInvoking() const { return Engine::Get().HasInvokes(handle()); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || IsDestroying()) {
    Log::Warning("Routine not started: '" + name() + "' is inactive");
    return {};
  }
  return Engine::Get().routines().Start(handle(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle h) { Engine::Get().routines().Stop(h); }
void Component::StopAllRoutines() { Engine::Get().routines().StopOwner(handle()); }

}  // namespace engine
