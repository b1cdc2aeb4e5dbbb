#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so id 0 means "none"
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
};

Registry& registry() {
  // Never destroyed: objects still alive at exit must find their slot during static destruction.
  static Registry& r = *new Registry;
  return r;
}

}  // namespace

Object::Object() {
  Registry& r = registry();
  std::uint32_t index;
  if (!r.freeList.empty()) {
    index = r.freeList.back();
    r.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
  }
  r.slots[index].object = this;
  r.live++;
  _id = (static_cast<std::uint64_t>(r.slots[index].generation) << 32) | index;
}

Object::~Object() {
  Registry& r = registry();
  auto index = static_cast<std::uint32_t>(_id & 0xffffffffu);
  Slot& slot = r.slots[index];
  slot.object = nullptr;
  slot.generation = slot.generation == 0xffffffffu ? 1 : slot.generation + 1;
  r.freeList.push_back(index);
  r.live--;
}

Object* ResolveObject(std::uint64_t id) {
  if (id == 0) return nullptr;
  Registry& r = registry();
  auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
  if (index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[index];
  return slot.generation == static_cast<std::uint32_t>(id >> 32) ? slot.object : nullptr;
}

std::size_t LiveObjectCount() { return registry().live; }

}  // namespace engine
