#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), active_(std::make_unique<Scene>("")) {}

void Engine::Reset() {
  for (Scene* s : {active_.get(), persistent_.get()})
    for (int guard = 0; !s->objects_.empty() && guard < 16; ++guard) {
      for (auto& o : s->objects_)
        if (!o->transform()->parent()) Destroy(o.get());
      RunDestruction();
    }
  active_ = std::make_unique<Scene>("");
  routines_.Clear();
  for (auto& [name, system] : systems_)
    if (system.reset) system.reset();
  invokes_.clear();
  timedDestroys_.clear();
  startQueue_.clear();
  builders_.clear();
  pendingLoad_.clear();
  pendingOp_.reset();
  sceneLoaded.Clear();
  inputHook = nullptr;
  drawHook = nullptr;
  disableHook = nullptr;
  MainThread::Clear();
  Time::Reset();
}

void Engine::Frame(double realDelta) {
  Time::Advance(realDelta);
  MainThread::Drain();
  if (inputHook) inputHook();
  RunStarts();
  RunUpdates(false);
  routines_.Resume(false);
  RunSystems(FrameStage::Animation, realDelta);
  RunInvokes();
  RunUpdates(true);
  RunSystems(FrameStage::Sound, realDelta);
  if (drawHook) drawHook();
  routines_.Resume(true);
  RunDestruction();
  LoadPending();
}

void Engine::RegisterSystem(const std::string& name, FrameSystem system) {
  auto same = std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.first == name; });
  if (same != systems_.end())
    same->second = std::move(system);
  else
    systems_.emplace_back(name, std::move(system));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a.second.stage < b.second.stage; });
}

void Engine::RemoveSystem(const std::string& name) {
  std::erase_if(systems_, [&](const auto& s) { return s.first == name; });
}

void Engine::RunSystems(FrameStage stage, double realDelta) {
  for (auto& [name, system] : systems_)
    if (system.stage == stage && system.update) system.update(realDelta);
}

void Engine::PauseSystems(bool paused) {
  for (auto& [name, system] : systems_)
    if (system.pause) system.pause(paused);
}

void Engine::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Engine::RunStarts() {
  // Components created by a Start also start this frame.
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(startQueue_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_) continue;
      c->startQueued_ = false;
      if (!c->enabledState_ || c->IsDestroying()) continue;  // queued again when it is enabled
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::RunUpdates(bool late) {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    auto& objects = s->objects_;
    // Objects created during the loop have not started yet; the count fixes the walk.
    const size_t n = objects.size();
    for (size_t i = 0; i < n && i < objects.size(); ++i) {
      GameObject* go = objects[i].get();
      if (!go->activeInHierarchy_ || go->IsDestroying()) continue;
      auto& cs = go->components_;
      for (size_t j = 1; j < cs.size(); ++j) {  // component 0 is the transform
        Component* c = cs[j].get();
        if (!c->started_ || !c->enabledState_ || c->IsDestroying()) continue;
        if (late)
          c->LateUpdate();
        else
          c->Update();
      }
    }
  }
}

uint64_t Engine::AddInvoke(Handle owner, float delay, float rate, std::function<void()> fn) {
  uint64_t id = nextInvokeId_++;
  invokes_.push_back({id, owner, Time::timeAsDouble() + std::max(0.0f, delay), rate, std::move(fn)});
  return id;
}

void Engine::CancelInvokes(Handle owner) {
  for (auto& e : invokes_)
    if (e.owner == owner) e.cancelled = true;
}

void Engine::CancelInvoke(uint64_t id) {
  for (auto& e : invokes_)
    if (e.id == id) e.cancelled = true;
}

bool Engine::HasInvokes(Handle owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return e.owner == owner && !e.cancelled; });
}

void Engine::RunInvokes() {
  const double now = Time::timeAsDouble();
  const size_t n = invokes_.size();  // calls added now wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled) continue;
    Object* owner = Object::Resolve(invokes_[i].owner);
    if (!owner || owner->IsDestroying()) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (now < invokes_[i].due) continue;
    std::function<void()> fn;
    if (invokes_[i].rate > 0) {
      invokes_[i].due += invokes_[i].rate;
      fn = invokes_[i].fn;  // the entry stays; the vector may grow during the call
    } else {
      invokes_[i].cancelled = true;
      fn = std::move(invokes_[i].fn);
    }
    fn();
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

  for (auto& d : timedDestroys_)
    if (now >= d.due) {
      if (Object* o = Object::Resolve(d.target)) Destroy(o);
      d.target = {};
    }
  std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return d.target.empty(); });
}

void Engine::Destroy(Object* obj, float delay) {
  if (!obj || obj->IsDestroying()) return;
  if (delay > 0) {
    timedDestroys_.push_back({obj->handle(), Time::timeAsDouble() + delay});
    return;
  }
  if (auto* c = dynamic_cast<Component*>(obj); c && c == c->gameObject()->transform()) {
    Log::Error("Cannot destroy the transform of '" + c->name() + "'; destroy the object instead");
    return;
  }
  obj->destroying_ = true;
  GameObject::MarkStructureChanged();
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->destroying_ = true;
      for (auto& c : t->gameObject()->components_) c->destroying_ = true;
      for (Transform* child : t->children()) stack.push_back(child);
    }
  }
  destroyQueue_.push_back(obj->handle());
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj->transform()->root()->gameObject();
  root->MoveToScene(persistent_.get());
}

void Engine::RunDestruction() {
  while (!destroyQueue_.empty()) {
    std::vector<Handle> batch;
    batch.swap(destroyQueue_);
    for (Handle h : batch) {
      Object* o = Object::Resolve(h);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
    FreeRetired();
  }
}

void Engine::DestroyNow(GameObject* root) {
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{root->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(t->gameObject());
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  std::vector<Handle> handles;
  for (GameObject* go : subtree) handles.push_back(go->handle());

  auto forEachLive = [&](auto&& f) {
    for (Handle h : handles)
      if (auto* go = static_cast<GameObject*>(Object::Resolve(h)))
        for (size_t j = 0; j < go->components_.size(); ++j) f(go->components_[j].get());
  };
  forEachLive([&](Component* c) {
    if (c->enabledState_) {
      c->enabledState_ = false;
      if (disableHook) disableHook(c);
      c->OnDisable();
    }
  });
  forEachLive([&](Component* c) {
    routines_.StopOwner(c->handle());
    CancelInvokes(c->handle());
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  });

  // Detach the subtree and stop its handles resolving; RunDestruction frees it with the rest of its batch.
  if (Transform* p = root->transform()->parent()) std::erase(p->children_, root->transform());
  root->transform()->parent_ = nullptr;
  GameObject::MarkStructureChanged();
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) c->Retire();
    go->Retire();
  }
}

void Engine::FreeRetired() {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    // Take the objects out before freeing them, so destructors never see a half-erased vector.
    std::vector<std::unique_ptr<GameObject>> freed;
    auto& v = s->objects_;
    auto it = std::stable_partition(v.begin(), v.end(), [](const auto& o) { return !o->handle().empty(); });
    std::move(it, v.end(), std::back_inserter(freed));
    v.erase(it, v.end());
    for (auto& go : freed) go->transform()->children_.clear();
  }
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  if (c->enabledState_) {
    c->enabledState_ = false;
    if (disableHook) disableHook(c);
    c->OnDisable();
  }
  routines_.StopOwner(c->handle());
  CancelInvokes(c->handle());
  if (c->awoken_ && !c->destroyed_) {
    c->destroyed_ = true;
    c->OnDestroy();
  }
  std::erase_if(go->components_, [c](const auto& p) { return p.get() == c; });
  GameObject::MarkStructureChanged();
}

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
  builders_[name] = std::move(builder);
}

bool Engine::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
  if (!builders_.count(name)) {
    Log::Error("Scene '" + name + "' is not registered; nothing loaded");
    return false;
  }
  pendingLoad_ = name;
  pendingOp_ = std::move(op);
  return true;
}

void Engine::LoadPending() {
  if (pendingLoad_.empty()) return;
  std::string name = std::exchange(pendingLoad_, {});
  std::shared_ptr<AsyncOperation> op = std::exchange(pendingOp_, {});
  for (auto& [systemName, system] : systems_)
    if (system.sceneUnloading) system.sceneUnloading();
  for (int guard = 0; !active_->objects_.empty() && guard < 16; ++guard) {
    for (auto& o : active_->objects_)
      if (!o->transform()->parent()) Destroy(o.get());
    RunDestruction();
  }
  if (!active_->objects_.empty()) Log::Error("Scene '" + active_->name() + "' kept creating objects while unloading");
  active_ = std::make_unique<Scene>(name);
  builders_[name]();
  sceneLoaded.Raise(name);
  if (op) {
    op->progress = 1;
    op->isDone = true;
    op->completed.Raise(op.get());
  }
}

GameObject* Engine::Find(std::string_view name) const {
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (const auto& o : s->objects_)
      if (o->activeInHierarchy() && !o->IsDestroying() && o->name == name) return o.get();
  return nullptr;
}

void Engine::SendApplicationPause(bool paused) {
  ForEachComponent(true, [&](Component* c) {
    if (c->awoken_) c->OnApplicationPause(paused);
  });
}

void Engine::SendApplicationFocus(bool focused) {
  ForEachComponent(true, [&](Component* c) {
    if (c->awoken_) c->OnApplicationFocus(focused);
  });
}

void Engine::SendApplicationQuit() {
  ForEachComponent(true, [&](Component* c) {
    if (c->awoken_) c->OnApplicationQuit();
  });
}

}  // namespace engine
