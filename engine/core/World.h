// The live scene: root objects, the behaviours that receive Update, pending Starts, delayed calls,
// deferred destroys, and the hook walks (activation, pause, quit) with their order written once.
// One World exists per process; tests call Engine::Reset to get a fresh one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;

class World {
 public:
  static World& Get();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void InsertRoot(std::unique_ptr<GameObject> object, int index);

  // Objects built inside a BuildScope get Awake/OnEnable only when the outermost scope closes,
  // after their builder has wired every field, as a scene file would be loaded.
  void BeginBuild() { _buildDepth++; }
  void EndBuild();

  void ComponentAttached(Component* component);
  void ActivationChanged(const std::vector<GameObject*>& objects, bool becameActive);
  void BehaviourEnabledChanged(Behaviour* behaviour);

  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void FlushDestroys();

  void RunStarts();
  void RunUpdates();

  void AddInvoke(Behaviour* owner, Action action, double due, float repeatRate);
  void CancelInvokes(const Behaviour* owner);
  bool HasInvokes(const Behaviour* owner) const;
  void RunInvokes(double now);
  // Seconds of real time until the next delayed call at scaled time `now` (infinity: none).
  double SecondsToNextInvoke(double now, float timeScale) const;

  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Every live, awoken behaviour on an active object, in hierarchy order.
  std::vector<Ref<Behaviour>> LiveBehaviours() const;
  std::size_t updateCount() const { return _updates.size() - _updateHoles; }

  void Clear();

 private:
  void Activate(Behaviour* b);
  void Enable(Behaviour* b);
  void Disable(Behaviour* b);
  void TearDown(GameObject* object);
  void TearDown(Behaviour* b);
  void CompactUpdates();

  struct Invocation {
    Ref<Behaviour> owner;
    Action action;
    double due;
    float repeatRate;
    std::uint64_t order;
  };

  std::vector<std::unique_ptr<GameObject>> _roots;
  std::vector<Behaviour*> _updates;
  std::size_t _updateHoles = 0;
  std::vector<Ref<Behaviour>> _startQueue;
  std::vector<Ref<Component>> _pendingBuild;
  std::vector<Ref<Object>> _destroyQueue;
  std::vector<Invocation> _invokes;
  std::uint64_t _invokeOrder = 0;
  int _buildDepth = 0;
};

// RAII form of BeginBuild/EndBuild.
class BuildScope {
 public:
  BuildScope() { World::Get().BeginBuild(); }
  ~BuildScope() { World::Get().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Searches the loaded objects, active ones only, in hierarchy order.
template <class T>
T* FindObjectOfType() {
  for (auto& root : World::Get().roots())
    if (T* t = root->GetComponentInChildren<T>(false)) return t;
  return nullptr;
}

}  // namespace engine
