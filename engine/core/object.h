// Base of everything that lives in a scene (game objects and components): a generational
// handle that weak references resolve through, so a stale handle never finds a new object.
#pragma once

#include <cstdint>

namespace engine {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const Handle&) const = default;
  constexpr bool empty() const { return generation == 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // True once destruction has been requested; the object is freed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // The live object a handle names, or nullptr when it is gone.
  static Object* Resolve(Handle h);
  static bool Alive(Handle h) { return Resolve(h) != nullptr; }
  static Handle HandleOf(const Object* o) { return o ? o->handle_ : Handle{}; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroying_ = false;
  // Makes the handle stop resolving now; the memory is freed later, in one pass with others.
  void Retire();

 private:
  Handle handle_;
};

}  // namespace engine
