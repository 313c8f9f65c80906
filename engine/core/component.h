// A behaviour attached to a game object. The engine calls its hooks in a fixed frame order:
// Awake on creation, OnEnable, Start before the first Update, Update, LateUpdate, OnDisable,
// OnDestroy once. A disabled component gets no Update; a destroyed one gets nothing more.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Delayed calls on scaled time, cancelled when this component is destroyed.
  uint64_t Invoke(float delay, std::function<void()> fn);
  uint64_t InvokeRepeating(float delay, float rate, std::function<void()> fn);
  void CancelInvoke();
  void CancelInvoke(uint64_t id);
  bool IsInvoking() const;

  // Routines run until they end, are stopped, or this component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  // Runs OnEnable/OnDisable when the effective state changes.
  void RefreshEnabledState();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledState_ = false;  // whether OnEnable has run without a matching OnDisable
  bool destroyed_ = false;     // OnDestroy has run
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace engine
