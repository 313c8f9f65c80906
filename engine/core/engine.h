// The engine's one frame function and the state it runs over: scenes, components waiting
// for Start, delayed calls, routines and deferred destruction. Everything runs on the main
// thread; backends (window, drawing) plug in through the frame hooks, and the modules above
// the core (tweens, sound) through the frame's systems, registered at boot.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

// The places in the frame a registered system runs, in frame order.
enum class FrameStage {
  Animation,  // after Update and its routines, before the delayed calls
  Sound,      // after LateUpdate, before drawing
};

// A module the frame drives without the core knowing it. Every part is optional.
struct FrameSystem {
  FrameStage stage = FrameStage::Animation;
  std::function<void(double realDelta)> update = nullptr;
  std::function<void()> reset = nullptr;           // the engine resets
  std::function<void()> sceneUnloading = nullptr;  // the active scene is about to be torn down
  std::function<void(bool paused)> pause = nullptr;
};

class Engine {
 public:
  static Engine& Get();

  // Ends every object (their OnDestroy runs), clears all queues and resets the clock.
  void Reset();

  // One frame: posted work → input → Start → Update → routines → tweens and delayed calls →
  // LateUpdate → draw → end-of-frame routines → deferred destruction → pending scene load.
  void Frame(double realDelta);

  // Backends hook into the frame here.
  std::function<void()> inputHook;
  std::function<void()> drawHook;
  // Called just before a component's OnDisable, also when it is being destroyed, so systems
  // that hold it between frames (the pointer claims) can let go of it first.
  std::function<void(Component*)> disableHook;

  // Registers SYSTEM under NAME, replacing one of the same name; systems stay across Reset and
  // run in stage order, in a stage in the order they were first registered.
  void RegisterSystem(const std::string& name, FrameSystem system);
  void RemoveSystem(const std::string& name);
  // Tells every system the application paused or resumed.
  void PauseSystems(bool paused);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // Whether OBJ lives in the persistent scene.
  bool IsPersistent(const GameObject* obj) const { return obj && obj->scene() == persistent_.get(); }

  void Destroy(Object* obj, float delay = 0);
  void DontDestroyOnLoad(GameObject* obj);

  // Scenes are built by registered functions; loading one happens at the end of the frame.
  void RegisterScene(const std::string& name, std::function<void()> builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  bool RequestLoad(const std::string& name, std::shared_ptr<struct AsyncOperation> op = nullptr);
  Event<const std::string&> sceneLoaded;

  // Every component of type T in the loaded scenes, in creation order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view name) const;

  // Application hooks sent to every component.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  RoutineScheduler& routines() { return routines_; }

  // Delayed calls owned by a component.
  uint64_t AddInvoke(Handle owner, float delay, float rate, std::function<void()> fn);
  void CancelInvokes(Handle owner);
  void CancelInvoke(uint64_t id);
  bool HasInvokes(Handle owner) const;

 private:
  friend class GameObject;
  friend class Component;
  Engine();

  void QueueStart(Component* c);
  void RunStarts();
  void RunUpdates(bool late);
  void RunInvokes();
  void RunDestruction();
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  // Frees the objects DestroyNow retired, in one pass over each scene.
  void FreeRetired();
  void LoadPending();
  void RunSystems(FrameStage stage, double realDelta);
  template <class F>
  void ForEachComponent(bool includeInactive, F&& f) const;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::map<std::string, std::function<void()>> builders_;
  std::string pendingLoad_;
  std::shared_ptr<AsyncOperation> pendingOp_;

  std::vector<Ref<Component>> startQueue_;
  std::vector<Handle> destroyQueue_;
  struct TimedDestroy {
    Handle target;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;

  struct InvokeEntry {
    uint64_t id;
    Handle owner;
    double due;
    float rate;  // <= 0 for a single call
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<InvokeEntry> invokes_;
  uint64_t nextInvokeId_ = 1;
  RoutineScheduler routines_;
  std::vector<std::pair<std::string, FrameSystem>> systems_;
};

template <class F>
void Engine::ForEachComponent(bool includeInactive, F&& f) const {
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* go = s->objects_[i].get();
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      const auto& cs = go->components();
      for (size_t j = 0; j < cs.size(); ++j)
        if (!cs[j]->IsDestroying()) f(cs[j].get());
    }
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachComponent(includeInactive, [&](Component* c) {
    if (!found)
      if (auto* t = dynamic_cast<T*>(c)) found = t;
  });
  return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachComponent(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  });
  return out;
}

// Shorthands in the style of the engines the game's code reads like.
inline void Destroy(Object* obj, float delay = 0) { Engine::Get().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* obj) { Engine::Get().DontDestroyOnLoad(obj); }

}  // namespace engine
