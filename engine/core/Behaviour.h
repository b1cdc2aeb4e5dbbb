// A scripted component. The engine calls its hooks in this order: Awake (when created on an active
// object, or when the object first becomes active), OnEnable, Start (before the first Update),
// Update once per frame, OnDisable, OnDestroy; OnApplicationPause/OnApplicationQuit on live ones.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs the routine now up to its first wait; it belongs to this behaviour from then on.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Calls `action` after `delay` seconds of scaled time (then every `repeatRate` seconds if > 0).
  void Invoke(Action action, float delay, float repeatRate = 0);
  void CancelInvoke();
  bool IsInvoking() const;

 private:
  friend class World;
  friend class RoutineScheduler;
  int _routineCount = 0;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _onEnableCalled = false;
  bool _destroyed = false;
  int _updateIndex = -1;
};

}  // namespace engine
