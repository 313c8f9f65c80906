// Multicast event raised in subscription order. Handlers may be tied to an owner object:
// they are dropped once the owner is destroyed, and the owner plus method identify them for
// Unsubscribe. Dispatch is safe against every change a handler can make: one removed during
// a raise is skipped at once, one added waits for the next raise, and the event itself may
// be destroyed by a handler (the raise then stops).
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// Names one subscription so it can be removed later.
struct Connection {
  std::weak_ptr<void> state;
  uint64_t id = 0;
  void (*disconnect)(const std::shared_ptr<void>&, uint64_t) = nullptr;
  void Disconnect() {
    if (auto s = state.lock(); s && disconnect) disconnect(s, id);
    state.reset();
  }
  bool connected() const { return !state.expired() && id != 0; }
};

// Disconnects its connection when it goes out of scope.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: takes over a connection
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::exchange(o.c_, {});
    }
    return *this;
  }
  ~ScopedConnection() { c_.Disconnect(); }

 private:
  Connection c_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  ~Event() { state_->alive = false; }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Subscribe(Handler fn) { return Add(Handle{}, false, {}, std::move(fn)); }

  // Owner-bound member handler; Unsubscribe(owner, method) removes it.
  template <class T>
  Connection Subscribe(T* owner, void (T::*method)(Args...)) {
    return Add(Object::HandleOf(owner), true, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); });
  }
  // Owner-bound free handler: dropped with its owner, removed by the returned connection.
  template <class T, class F>
  requires std::is_invocable_v<F, Args...> Connection Subscribe(T* owner, F&& fn) {
    return Add(Object::HandleOf(owner), true, {}, Handler(std::forward<F>(fn)));
  }

  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    Key key = KeyOf(method);
    Handle h = Object::HandleOf(owner);
    for (Entry& e : state_->entries)
      if (!e.removed && e.hasOwner && e.owner == h && e.key == key) {
        e.removed = true;
        break;
      }
    CompactIfIdle(*state_);
  }
  // Removes every handler tied to OWNER.
  void UnsubscribeAll(const Object* owner) {
    Handle h = Object::HandleOf(owner);
    for (Entry& e : state_->entries)
      if (e.hasOwner && e.owner == h) e.removed = true;
    CompactIfIdle(*state_);
  }
  void Unsubscribe(Connection& c) { c.Disconnect(); }
  void Clear() {
    for (Entry& e : state_->entries) e.removed = true;
    CompactIfIdle(*state_);
  }

  void Raise(Args... args) const {
    std::shared_ptr<State> s = state_;  // keeps the list alive if a handler destroys the event
    ++s->raising;
    const size_t count = s->entries.size();  // handlers added during the raise wait
    for (size_t i = 0; i < count && s->alive; ++i) {
      Entry& e = s->entries[i];
      if (e.removed) continue;
      if (e.hasOwner && !Object::Alive(e.owner)) {
        e.removed = true;
        continue;
      }
      e.fn(args...);
    }
    --s->raising;
    CompactIfIdle(*s);
  }
  void operator()(Args... args) const { Raise(args...); }

  // Live handlers (owners still alive).
  size_t count() const {
    size_t n = 0;
    for (const Entry& e : state_->entries) n += (!e.removed && (!e.hasOwner || Object::Alive(e.owner))) ? 1 : 0;
    return n;
  }

 private:
  struct Key {
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const Key& o) const {
      return type && o.type && *type == *o.type && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
  };
  struct Entry {
    uint64_t id;
    Handle owner;
    bool hasOwner;
    Key key;
    Handler fn;
    bool removed = false;
  };
  struct State {
    std::deque<Entry> entries;  // a deque keeps references valid while handlers add more
    uint64_t nextId = 1;
    int raising = 0;
    bool alive = true;
  };

  template <class M>
  static Key KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(Key::bytes));
    Key k;
    k.type = &typeid(M);
    std::memcpy(k.bytes, &method, sizeof(M));
    return k;
  }

  Connection Add(Handle owner, bool hasOwner, Key key, Handler fn) {
    uint64_t id = state_->nextId++;
    state_->entries.push_back(Entry{id, owner, hasOwner, key, std::move(fn)});
    return Connection{state_, id, &DisconnectById};
  }
  static void DisconnectById(const std::shared_ptr<void>& p, uint64_t id) {
    auto& s = *static_cast<State*>(p.get());
    for (Entry& e : s.entries)
      if (e.id == id) e.removed = true;
    CompactIfIdle(s);
  }
  // Entries are only erased when no raise is walking the list.
  static void CompactIfIdle(State& s) {
    if (s.raising == 0) std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
