// Base of everything that lives in the scene (objects and components) and the weak handle to it.
// Each live Object holds a slot {index, generation}; a Ref checks the generation at every use,
// so a handle to a destroyed object answers "gone" even after its slot is reused.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/SlotPool.h"

namespace engine {

class GameObject;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Index in the low 32 bits, generation in the high 32 bits; never 0 for a live object.
  std::uint64_t instanceId() const { return _id; }

  // Destroys the object (or component) at the end of the current frame.
  static void Destroy(Object* object);
  static void Destroy(GameObject* object);
  // Keeps a root object alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

 private:
  std::uint64_t _id;
};

namespace detail {
// The table of live objects. Never destroyed: objects still alive at exit must find their slot
// during static destruction.
using ObjectPool = SlotPool<12, Object*>;
inline ObjectPool& Objects() {
  static ObjectPool& pool = *new ObjectPool;
  return pool;
}
}  // namespace detail

// Looks up a live object by id; nullptr when the id is 0 or the object has been destroyed.
// Inline: tweens and handles check their targets this way every frame.
inline Object* ResolveObject(std::uint64_t id) {
  auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
  const detail::ObjectPool& pool = detail::Objects();
  if (index == 0 || index >= pool.end()) return nullptr;
  // A live object carries the id of its slot, generation included, so comparing with it is the
  // generation check and reads the object the caller is about to use anyway.
  Object* object = pool.Get<Object*>(index);
  return object && object->instanceId() == id ? object : nullptr;
}
// Number of live objects, for tests and leak checks.
std::size_t LiveObjectCount();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _id(object ? object->instanceId() : 0) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _id(other.id()) {}

  T* get() const { return static_cast<T*>(ResolveObject(_id)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when this handle once pointed at something that is gone now.
  bool destroyed() const { return _id != 0 && get() == nullptr; }
  std::uint64_t id() const { return _id; }
  void reset() { _id = 0; }
  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

 private:
  std::uint64_t _id = 0;
};

}  // namespace engine
