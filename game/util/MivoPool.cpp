/*
 * Recycles objects by template path. Spawn registers a pool on first use and takes a parked copy
 * or builds a new one; each built copy carries a PoolMember pointing to its pool, which is how
 * Despawn finds the way back without being told the template. The registry owns the pools through
 * unique_ptr, so those pointers hold as long as the registry keeps them.
 */
#include "game/util/MivoPool.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

// The run's pools by template path; they end with the run, like the copies they park.
struct Pools {
  std::unordered_map<std::string, std::unique_ptr<MivoPool::Pool>> byPath;
};

Pools& ThePools() { return engine::Context::Get<Pools>(); }

}  // namespace

MivoPool::Pool::Pool(engine::PrefabRef prefab, int initialQty) : _prefab(std::move(prefab)) {
  // Makes room only; no copy is built until Spawn needs one.
  inactive.reserve(static_cast<std::size_t>(std::max(initialQty, 0)));
}

engine::GameObject* MivoPool::Pool::Spawn(engine::Transform* parent) {
  engine::GameObject* obj = nullptr;
  while (!obj && !inactive.empty()) {
    engine::GameObject* parked = inactive.back().get();
    inactive.pop_back();
    // Copies destroyed while parked (with the scene that held them, say) are skipped.
    if (parked && !parked->destroyRequested()) obj = parked;
  }
  if (!obj) {
    obj = engine::Prefab::Instantiate(_prefab);
    if (!obj) return nullptr;
    // The counter belongs to the pool and only rises, so copies of one template get different
    // numbers.
    obj->SetName(obj->name() + " (" + std::to_string(nextId++) + ")");
    obj->AddComponent<PoolMember>()->myPool = this;
  }
  obj->SetActive(true);
  obj->transform()->SetParent(parent, false);
  return obj;
}

bool MivoPool::Pool::IsParked(const engine::GameObject* obj) const {
  return std::any_of(inactive.begin(), inactive.end(), [obj](const auto& ref) { return ref.get() == obj; });
}

void MivoPool::Pool::Despawn(engine::GameObject* obj) {
  // A second despawn without a spawn in between would hand the same copy out twice.
  if (IsParked(obj)) return;
  obj->SetActive(false);
  // A tween left over from the last use could otherwise go on changing the copy after it is handed
  // out again.
  engine::tween::KillAll(obj, false);
  inactive.emplace_back(obj);
}

void MivoPool::Init(const engine::PrefabRef& prefab, int qty) {
  auto& pools = ThePools().byPath;
  // An unknown template gets no pool, so Spawn ends up returning null for it. A pool that exists
  // already keeps its copies, and qty is ignored.
  if (!engine::Prefab::Exists(prefab.path) || pools.count(prefab.path)) return;
  pools.emplace(prefab.path, std::make_unique<Pool>(prefab, qty));
}

void MivoPool::Preload(const engine::PrefabRef& prefab, engine::Transform* parent, int qty) {
  Init(prefab, qty);
  Pool* pool = PoolOf(prefab);
  if (!pool) return;
  // All copies are held until the loop ends. Parking each one at once would let the next Spawn
  // take it back, leaving one copy instead of qty. Copies parked earlier count: with 2 parked and
  // qty 3, only one is built.
  std::vector<engine::GameObject*> spawned;
  for (int i = 0; i < qty; ++i)
    if (auto* obj = pool->Spawn(parent)) spawned.push_back(obj);
  for (auto* obj : spawned) pool->Despawn(obj);
}

engine::GameObject* MivoPool::Spawn(const engine::PrefabRef& prefab, engine::Transform* parent) {
  Init(prefab, DEFAULT_POOL_SIZE);
  Pool* pool = PoolOf(prefab);
  return pool ? pool->Spawn(parent) : nullptr;
}

void MivoPool::Despawn(engine::GameObject* obj) {
  if (!obj) return;
  auto* member = obj->GetComponent<PoolMember>();
  // Without a pool to return to, the object cannot be reused.
  if (!member || !member->myPool) {
    engine::Object::Destroy(obj);
    return;
  }
  member->myPool->Despawn(obj);
}

MivoPool::Pool* MivoPool::PoolOf(const engine::PrefabRef& prefab) {
  Pools* pools = engine::Context::Find<Pools>();
  if (!pools) return nullptr;
  auto it = pools->byPath.find(prefab.path);
  return it == pools->byPath.end() ? nullptr : it->second.get();
}
