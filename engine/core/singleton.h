// Base of the manager components: Instance() finds and caches the first component of type T
// in the loaded scenes (inactive ones too), and searches again once the cached one is gone.
// It does not prevent a second instance; uniqueness comes from how scenes are built.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    T* cached = instance_.get();
    if (!cached || cached->IsDestroying()) {
      cached = Engine::Get().FindObjectOfType<T>(true);
      instance_ = cached;
    }
    return cached;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace engine
