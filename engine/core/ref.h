// Weak reference to a scene object: reads empty once its target has been destroyed.
#pragma once

#include <cstddef>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : handle_(Object::HandleOf(target)) {}  // NOLINT: implicit so a pointer can be stored as a Ref
  Ref(std::nullptr_t) {}                                 // NOLINT

  T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: lets a Ref be passed where a pointer is expected
  Handle handle() const { return handle_; }
  void reset() { handle_ = {}; }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  Handle handle_;
};

}  // namespace engine
