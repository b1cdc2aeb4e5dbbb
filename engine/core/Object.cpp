/*
 * Gives each Object a pool slot for its lifetime and builds its id from the slot's generation and
 * index.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
  detail::ObjectPool& pool = detail::Objects();
  std::uint32_t index = pool.Acquire();
  pool.Get<Object*>(index) = this;
  _id = (static_cast<std::uint64_t>(pool.Generation(index)) << 32) | index;
}

Object::~Object() {
  detail::ObjectPool& pool = detail::Objects();
  auto index = static_cast<std::uint32_t>(_id & 0xffffffffu);
  // Emptied before release, so ResolveObject finds null in a freed slot.
  pool.Get<Object*>(index) = nullptr;
  pool.Release(index);
}

std::size_t LiveObjectCount() { return detail::Objects().LiveCount(); }

}  // namespace engine
