/*
 * Owns the root objects and drives the lifecycle hooks of behaviours. Attaching, activating and
 * enabling lead to Activate, which runs Awake once and goes on to Enable; that registers the
 * behaviour in _updates and queues its first Start. RunUpdates runs pending Starts before the
 * Updates. Destroy requests are queued until FlushDestroys tears their targets down. Hooks can
 * change or destroy much of the scene, so many walks here first move or copy their list, hold
 * Refs, and test the state again before the next hook.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"

namespace engine {

World& World::Get() {
  // Never destroyed: the scene lives until the process ends, so no hook runs during static
  // destruction against modules whose own statics are already gone.
  static World& world = *new World;
  return world;
}

void World::AddRoot(std::unique_ptr<GameObject> object) { _roots.push_back(std::move(object)); }

void World::InsertRoot(std::unique_ptr<GameObject> object, int index) {
  // An index out of range goes to the nearer end: with 3 roots, 9 becomes 3 and appends.
  index = std::clamp(index, 0, static_cast<int>(_roots.size()));
  _roots.insert(_roots.begin() + index, std::move(object));
}

// Ownership passes to the caller, who destroys the object by dropping the result; nullptr means it
// was not a root.
std::unique_ptr<GameObject> World::TakeRoot(GameObject* object) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == object; });
  if (it == _roots.end()) return nullptr;
  auto owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

void World::ComponentAttached(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  if (_buildDepth > 0) {
    _pendingBuild.emplace_back(component);
    return;
  }
  if (component->gameObject()->activeInHierarchy()) Activate(b);
}

void World::EndBuild() {
  if (--_buildDepth > 0) return;
  // Awake and OnEnable run in creation order; a hook may build more objects, which queue again.
  while (!_pendingBuild.empty()) {
    // Moved out because a hook that opens its own BuildScope appends to _pendingBuild and drains
    // it in a nested EndBuild, which would upset a walk over the member itself.
    auto pending = std::move(_pendingBuild);
    _pendingBuild.clear();
    for (auto& ref : pending) {
      auto* b = dynamic_cast<Behaviour*>(ref.get());
      if (b && b->gameObject()->activeInHierarchy() && !b->_destroyed) Activate(b);
    }
  }
}

void World::Activate(Behaviour* b) {
  Ref<Behaviour> alive(b);
  if (!b->_awoken) {
    // Set before the call, so that an Awake which leads back here does not run twice. Awake may
    // also destroy, disable or deactivate its behaviour, or already have enabled it, hence the
    // full test afterwards.
    b->_awoken = true;
    b->Awake();
  }
  if (alive && b->_enabled && b->gameObject()->activeInHierarchy() && !b->_onEnableCalled) Enable(b);
}

// All bookkeeping comes before OnEnable, so a hook that disables its own behaviour finds a valid
// _updateIndex to clear.
void World::Enable(Behaviour* b) {
  b->_onEnableCalled = true;
  b->_updateIndex = static_cast<int>(_updates.size());
  _updates.push_back(b);
  if (!b->_started) _startQueue.emplace_back(b);
  b->OnEnable();
}

void World::Disable(Behaviour* b) {
  if (!b->_onEnableCalled) return;
  b->_onEnableCalled = false;
  if (b->_updateIndex >= 0) {
    // The slot is emptied rather than erased: the other behaviours' _updateIndex values stay
    // right, and a RunUpdates walk in progress skips the hole.
    _updates[b->_updateIndex] = nullptr;
    b->_updateIndex = -1;
    _updateHoles++;
  }
  b->OnDisable();
}

void World::ActivationChanged(const std::vector<GameObject*>& objects, bool becameActive) {
  if (_buildDepth > 0 && becameActive) {
    // Queues the components for EndBuild. One queued twice does no harm, since Activate checks
    // _awoken and _onEnableCalled.
    for (GameObject* o : objects)
      for (auto& c : o->components()) ComponentAttached(c.get());
    return;
  }
  // Hooks may change the tree; each object is looked up again before its hooks run.
  std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
  for (auto& ref : refs) {
    GameObject* o = ref.get();
    // An earlier hook may have switched this object back; its hooks for the outdated change are
    // then skipped.
    if (!o || o->activeInHierarchy() != becameActive) continue;
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& bref : behaviours) {
      Behaviour* b = bref.get();
      if (!b || b->_destroyed) continue;
      if (becameActive) {
        if (o->activeInHierarchy()) Activate(b);
      } else {
        // Deactivating an object stops its behaviours' routines; disabling a behaviour alone, in
        // BehaviourEnabledChanged, does not.
        Scheduler().StopAllOf(b);
        Disable(b);
      }
    }
  }
}

void World::BehaviourEnabledChanged(Behaviour* b) {
  if (b->_destroyed || !b->gameObject()->activeInHierarchy()) return;
  if (b->_enabled) {
    if (_buildDepth > 0 && !b->_awoken) return;  // the build's flush enables it
    Activate(b);
  } else {
    Disable(b);
  }
}

void World::RequestDestroy(GameObject* object) {
  if (!object || object->_destroyRequested) return;
  object->_destroyRequested = true;
  _destroyQueue.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) return;  // a transform goes only with its object
  _destroyQueue.emplace_back(component);
}

// Routines and delayed calls end before OnDisable and OnDestroy run. A behaviour that never had
// Awake gets no OnDestroy, and _destroyed is set before that hook so that a nested teardown
// returns at once.
void World::TearDown(Behaviour* b) {
  if (b->_destroyed) return;
  Scheduler().StopAllOf(b);
  CancelInvokes(b);
  Ref<Behaviour> alive(b);
  Disable(b);
  if (alive && b->_awoken && !b->_destroyed) {
    b->_destroyed = true;
    b->OnDestroy();
  }
  b->_destroyed = true;
}

// The object's own behaviours go before its children's, all through Refs because the hooks may
// alter both lists.
void World::TearDown(GameObject* object) {
  std::vector<Ref<Behaviour>> behaviours;
  for (auto& c : object->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  for (auto& ref : behaviours)
    if (Behaviour* b = ref.get()) TearDown(b);
  std::vector<Ref<GameObject>> children;
  for (auto& child : object->children()) children.emplace_back(child.get());
  for (auto& ref : children)
    if (GameObject* child = ref.get()) TearDown(child);
}

void World::DestroyImmediate(GameObject* object) {
  Ref<GameObject> alive(object);
  TearDown(object);
  object = alive.get();
  if (!object) return;
  // Has to come before the removal below, while the parent link the mark climbs is still there.
  object->transform()->MarkLayoutPlaced();  // the parent's layout loses a child
  if (object->parent()) {
    auto& siblings = object->parent()->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == object; });
    if (it != siblings.end()) {
      // Taking ownership first lets the object die at the end of the block, after the sibling list
      // is whole again.
      auto owned = std::move(*it);
      siblings.erase(it);
    }
  } else {
    auto owned = TakeRoot(object);
  }
}

void World::FlushDestroys() {
  // Repeats until the queue stays empty, so destroys requested by OnDisable or OnDestroy hooks
  // take effect in the same flush.
  while (!_destroyQueue.empty()) {
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& ref : queue) {
      Object* o = ref.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyImmediate(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        Ref<Component> alive(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) TearDown(b);
        if (alive) alive->gameObject()->DetachComponent(c);
      }
    }
  }
  // With 40 slots, 10 holes are left alone and 11 trigger compaction.
  if (_updateHoles > _updates.size() / 4) CompactUpdates();
}

// Closes the holes in place, keeping the update order and rewriting each survivor's _updateIndex.
// It shifts slots, so it must not run during the RunUpdates walk.
void World::CompactUpdates() {
  std::size_t out = 0;
  for (Behaviour* b : _updates) {
    if (!b) continue;
    b->_updateIndex = static_cast<int>(out);
    _updates[out++] = b;
  }
  _updates.resize(out);
  _updateHoles = 0;
}

void World::RunStarts() {
  if (_startQueue.empty()) return;
  // A Start queued by another Start waits for the next call.
  auto queue = std::move(_startQueue);
  _startQueue.clear();
  for (auto& ref : queue) {
    Behaviour* b = ref.get();
    // A behaviour disabled before its Start loses this entry; Enable queues it again, as _started
    // is still false.
    if (!b || b->_started || !b->_onEnableCalled || b->_destroyed) continue;
    b->_started = true;
    b->Start();
  }
}

void World::RunUpdates() {
  RunStarts();
  // Behaviours enabled during the walk wait for the next frame (and their Start).
  const std::size_t count = _updates.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = _updates[i];
    // A behaviour enabled during RunStarts lies within `count` but has not started, so it is
    // passed over here.
    if (b && b->_started) b->Update();
  }
}

void World::AddInvoke(Behaviour* owner, Action action, double due, float repeatRate) {
  _invokes.push_back({Ref<Behaviour>(owner), std::move(action), due, repeatRate, _invokeOrder++});
}

void World::CancelInvokes(const Behaviour* owner) {
  std::uint64_t id = owner->instanceId();
  std::erase_if(_invokes, [&](const Invocation& inv) { return inv.owner.id() == id; });
}

bool World::HasInvokes(const Behaviour* owner) const {
  std::uint64_t id = owner->instanceId();
  return std::any_of(_invokes.begin(), _invokes.end(), [&](auto& inv) { return inv.owner.id() == id; });
}

// Turns scaled time into real time: due 12, now 10 and a scale of 0.5 give 4 seconds. Stopped time
// gives infinity, and an overdue call a negative result.
double World::SecondsToNextInvoke(double now, float timeScale) const {
  double due = std::numeric_limits<double>::infinity();
  if (timeScale <= 0) return due;
  for (const Invocation& inv : _invokes)
    if (inv.owner) due = std::min(due, (inv.due - now) / timeScale);
  return due;
}

void World::RunInvokes(double now) {
  if (_invokes.empty()) return;
  std::vector<Invocation> due;
  // Due calls leave _invokes before an action runs, so actions can add calls freely; those run at
  // the next RunInvokes at the earliest. Calls whose owner is gone are dropped here.
  std::erase_if(_invokes, [&](Invocation& inv) {
    if (!inv.owner) return true;
    if (inv.due > now) return false;
    due.push_back(std::move(inv));
    return true;
  });
  std::sort(due.begin(), due.end(),
            [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& inv : due) {
    if (!inv.owner) continue;
    inv.action();
    if (inv.repeatRate > 0 && inv.owner) {
      inv.due += inv.repeatRate;
      // Missed repeats are skipped, not caught up: with due 5 and rate 1, a run at 5.2 sets 6, but
      // a run at 7.5 sets 8.5.
      if (inv.due <= now) inv.due = now + inv.repeatRate;
      _invokes.push_back(std::move(inv));
    }
  }
}

namespace {
void CollectLive(GameObject* o, std::vector<Ref<Behaviour>>& out) {
  // Ends the descent, since nothing below an inactive object is active in the hierarchy.
  if (!o->activeInHierarchy()) return;
  for (auto& c : o->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) out.emplace_back(b);
  for (auto& child : o->children()) CollectLive(child.get(), out);
}
}  // namespace

std::vector<Ref<Behaviour>> World::LiveBehaviours() const {
  std::vector<Ref<Behaviour>> out;
  for (auto& root : _roots) CollectLive(root.get(), out);
  return out;
}

void World::BroadcastPause(bool paused) {
  // Walks a snapshot, so a behaviour destroyed by an earlier hook is passed over.
  for (auto& ref : LiveBehaviours())
    if (Behaviour* b = ref.get()) b->OnApplicationPause(paused);
}

void World::BroadcastQuit() {
  for (auto& ref : LiveBehaviours())
    if (Behaviour* b = ref.get()) b->OnApplicationQuit();
}

// Teardown hooks still run and may fill the queues or add roots, so the roots go first, until none
// is left, and the lists are emptied afterwards.
void World::Clear() {
  while (!_roots.empty()) DestroyImmediate(_roots.back().get());
  _updates.clear();
  _updateHoles = 0;
  _startQueue.clear();
  _pendingBuild.clear();
  _destroyQueue.clear();
  _invokes.clear();
  _buildDepth = 0;
}

}  // namespace engine

namespace engine {

void Object::Destroy(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    World::Get().RequestDestroy(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    World::Get().RequestDestroy(c);
}

void Object::Destroy(GameObject* object) { World::Get().RequestDestroy(object); }

void Object::DontDestroyOnLoad(GameObject* object) {
  // The flag goes on the topmost ancestor, whichever object of the tree was passed.
  if (!object) return;
  while (object->parent()) object = object->parent();
  object->_dontDestroyOnLoad = true;
}

}  // namespace engine
