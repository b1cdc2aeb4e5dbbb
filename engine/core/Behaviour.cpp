/*
 * Passes a behaviour's requests to the shared scheduler and World with itself as owner, so its
 * routines or delayed calls can be stopped together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() { Scheduler().StopAllOf(this); }

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Set before World is told, so isActiveAndEnabled already reflects the new flag during that
  // call.
  _enabled = enabled;
  transform()->MarkLayoutChanged();
  World::Get().BehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
  // Being disabled does not prevent a start; an inactive object or a destroyed behaviour does, and
  // gives an empty id.
  if (!gameObject()->activeInHierarchy() || _destroyed) return {};
  return Scheduler().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineId id) { Scheduler().Stop(id); }
void Behaviour::StopAllCoroutines() { Scheduler().StopAllOf(this); }

void Behaviour::Invoke(Action action, float delay, float repeatRate) {
  if (!action) return;
  // The due time is absolute on the scaled clock: a delay of 2 asked for at 10 is due at 12.
  World::Get().AddInvoke(this, std::move(action), Time::timeAsDouble() + delay, repeatRate);
}

void Behaviour::CancelInvoke() { World::Get().CancelInvokes(this); }
bool Behaviour::IsInvoking() const { return World::Get().HasInvokes(this); }

}  // namespace engine
