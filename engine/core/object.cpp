#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slots are reused; each reuse bumps the generation so old handles stop resolving.
struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  Registry& r = registry();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  handle_ = {index, r.slots[index].generation};
}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (handle_.empty()) return;
  Registry& r = registry();
  Slot& s = r.slots[handle_.index];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  r.free.push_back(handle_.index);
  handle_ = {};
}

Object* Object::Resolve(Handle h) {
  Registry& r = registry();
  if (h.generation == 0 || h.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace engine
