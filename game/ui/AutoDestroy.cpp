/*
 * Adds up frame times and, at the limit, asks for the object's destruction unless that is already
 * requested.
 */
#include "game/ui/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoDestroy::Update() {
  _timeLife += engine::Time::deltaTime();
  if (_timeLife >= DestructionTime && !gameObject()->destroyRequested()) engine::Object::Destroy(gameObject());
}
