// A pool of reusable copies per object template: despawned copies are parked inactive and shown
// again, most recently parked first, instead of being destroyed and built anew. One registry per
// run maps each template (by its resource path) to its pool.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MivoPool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  class Pool {
   public:
    Pool(engine::PrefabRef prefab, int initialQty);
    // A parked copy (the last one parked), or a new copy; active, under `parent`, local
    // placement unchanged. Null when the template cannot be built.
    engine::GameObject* Spawn(engine::Transform* parent);
    // Deactivates `obj`, kills the tweens that target it and parks it under its current parent.
    void Despawn(engine::GameObject* obj);

    int nextId = 1;
    std::vector<engine::Ref<engine::GameObject>> inactive;

   private:
    bool IsParked(const engine::GameObject* obj) const;
    engine::PrefabRef _prefab;
  };

  // Marks a copy as made by a pool.
  class PoolMember : public engine::Component {
   public:
    Pool* myPool = nullptr;
  };

  // Registers a pool with stack capacity `qty` for a known template that has none yet.
  static void Init(const engine::PrefabRef& prefab, int qty);
  // Leaves `qty` parked copies, built under `parent`.
  static void Preload(const engine::PrefabRef& prefab, engine::Transform* parent, int qty);
  static engine::GameObject* Spawn(const engine::PrefabRef& prefab, engine::Transform* parent);
  // Parks a pool's copy; destroys any other object.
  static void Despawn(engine::GameObject* obj);

  // The pool of a template, or null before its first Init.
  static Pool* PoolOf(const engine::PrefabRef& prefab);
};
