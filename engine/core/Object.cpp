#include "engine/core/Object.h"

namespace engine {

Object::Object() {
  detail::ObjectTable& r = detail::Objects();
  std::uint32_t index;
  if (!r.freeList.empty()) {
    index = r.freeList.back();
    r.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back(detail::ObjectSlot{});
  }
  r.slots[index].object = this;
  r.live++;
  _id = (static_cast<std::uint64_t>(r.slots[index].generation) << 32) | index;
}

Object::~Object() {
  detail::ObjectTable& r = detail::Objects();
  auto index = static_cast<std::uint32_t>(_id & 0xffffffffu);
  detail::ObjectSlot& slot = r.slots[index];
  slot.object = nullptr;
  slot.generation = slot.generation == 0xffffffffu ? 1 : slot.generation + 1;
  r.freeList.push_back(index);
  r.live--;
}

std::size_t LiveObjectCount() { return detail::Objects().live; }

}  // namespace engine
